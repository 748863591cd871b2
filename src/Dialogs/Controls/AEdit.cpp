#include "Dialogs/Controls/AEdit.h"

#include "AMenu/AMenu.h"
#include "platform/CommandIds.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

AEdit::AEdit(QWidget* parent) : QLineEdit(parent) {}

bool AEdit::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::Undo:
        undo();
        return true;
    case CommandId::Cut:
        cut();
        return true;
    case CommandId::Copy:
        copy();
        return true;
    case CommandId::Paste:
        paste();
        return true;
    // The delete command empties the whole field.
    case CommandId::Delete:
        clear();
        return true;
    case CommandId::SelectAll:
        selectAll();
        return true;
    default:
        return false;
    }
}

bool AEdit::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case CommandId::Undo:
    case CommandId::Cut:
    case CommandId::Copy:
    case CommandId::Paste:
    case CommandId::Delete:
    case CommandId::SelectAll:
        state.enabled = true;
        return true;
    default:
        return false;
    }
}

void AEdit::contextMenuEvent(QContextMenuEvent* event) {
    AMenu menu(this);
    menu.AppendMenuItem(CommandId::Undo);
    menu.addSeparator();
    for (int command : {CommandId::Cut, CommandId::Copy, CommandId::Paste, CommandId::Delete})
        menu.AppendMenuItem(command);
    menu.addSeparator();
    menu.AppendMenuItem(CommandId::SelectAll);
    // The chosen command comes back to the field through the program's command router.
    menu.TrackPopupMenu(event->globalPos(), this);
}

void AEdit::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_A:
            OnCommand(CommandId::SelectAll);
            break;
        case Qt::Key_C:
            OnCommand(CommandId::Copy);
            break;
        case Qt::Key_V:
            OnCommand(CommandId::Paste);
            break;
        case Qt::Key_X:
            OnCommand(CommandId::Cut);
            break;
        default:
            QLineEdit::keyPressEvent(event);
            return;
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
