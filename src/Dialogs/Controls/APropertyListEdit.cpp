/*
 * Takes Enter, Tab and Escape out of QLineEdit's hands in event(), before they can move the focus
 * or reach a dialog, and passes other keys and events to the base class.
 */
#include "Dialogs/Controls/APropertyListEdit.h"

#include <QKeyEvent>

APropertyListEdit::APropertyListEdit(QWidget* parent) : QLineEdit(parent) {}

void APropertyListEdit::SetRestoreText(QWidget* refocus, const QString& text) {
    m_refocus = refocus;
    m_restore = text;
}

bool APropertyListEdit::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QLineEdit::event(event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The key comes first as a ShortcutOverride, which is only accepted so that no shortcut
        // claims it; acting on the KeyPress alone keeps one stroke from being signalled twice.
        if (event->type() == QEvent::KeyPress)
            emit TabPressed(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
        event->accept();
        return true;
    case Qt::Key_Escape:
        if (event->type() == QEvent::KeyPress) {
            setText(m_restore);
            if (m_refocus)
                m_refocus->setFocus(Qt::OtherFocusReason);
        }
        event->accept();
        return true;
    default:
        return QLineEdit::event(event);
    }
}
