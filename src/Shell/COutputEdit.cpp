#include "Shell/COutputEdit.h"

#include "AMenu/AMenu.h"
#include "platform/CommandIds.h"

#include <QContextMenuEvent>

COutputEdit::COutputEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
}

void COutputEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit rowDoubleClicked(textCursor().blockNumber());
}

void COutputEdit::contextMenuEvent(QContextMenuEvent* event) {
    AMenu menu(this);
    menu.AppendMenuItem(CommandId::Copy, 0, 0, 0, textCursor().hasSelection() ? 0 : 1);
    menu.AppendMenuItem(CommandId::ClearOutput);
    menu.addSeparator();
    menu.AppendMenuItem(CommandId::ViewOutput);
    // The chosen command comes back to this edit as its owner.
    menu.TrackPopupMenu(event->globalPos(), this);
}

bool COutputEdit::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::Copy:
        copy();
        return true;
    case CommandId::ClearOutput:
        emit clearRequested();
        return true;
    case CommandId::ViewOutput:
        emit toggleRequested();
        return true;
    default:
        return false;
    }
}

bool COutputEdit::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case CommandId::Copy:
        state.enabled = textCursor().hasSelection();
        return true;
    case CommandId::ClearOutput:
    case CommandId::ViewOutput:
        state.enabled = true;
        return true;
    default:
        return false;
    }
}
