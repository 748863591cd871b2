#include "Shell/COutputEdit.h"

#include "AMenu/CommandTable.h"
#include "platform/CommandIds.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

QString captionOf(int id) {
    const CommandRow* row = FindCommand(id);
    return row != nullptr ? CommandCaption(*row) : QString();
}

} // namespace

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
    QMenu menu(this);
    QAction* copy = menu.addAction(captionOf(CommandId::Copy), this, &QPlainTextEdit::copy);
    copy->setEnabled(textCursor().hasSelection());
    menu.addAction(captionOf(CommandId::ClearOutput), this, &COutputEdit::clearRequested);
    menu.addSeparator();
    menu.addAction(captionOf(CommandId::ViewOutput), this, &COutputEdit::toggleRequested);
    menu.exec(event->globalPos());
}
