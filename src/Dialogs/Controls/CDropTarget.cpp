/*
 * Watches a window through an event filter and answers its drag events in its place. Enter, move
 * and drop events pass through Offer, which refuses data without a readable number and otherwise
 * sets copy or move; on a drop the number then replaces the window's text. Initialize must run
 * before anything is taken.
 */
#include "Dialogs/Controls/CDropTarget.h"

#include "Dialogs/Controls/CDropSource.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

namespace {

Qt::DropAction ActionFor(const QDropEvent& event) {
    return event.modifiers().testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
}

// Takes the event with the action of its keys when it carries a number; refuses it otherwise.
bool Offer(QDropEvent& event) {
    if (!CDropSource::ReadData(event.mimeData())) {
        event.ignore();
        return false;
    }
    event.setDropAction(ActionFor(event));
    event.accept();
    return true;
}

// The window's text: the text of an edit, label or button, else its title.
void SetWindowText(QWidget& window, const QString& text) {
    if (window.metaObject()->indexOfProperty("text") >= 0) {
        window.setProperty("text", text);
    } else {
        window.setWindowTitle(text);
    }
}

} // namespace

bool CDropTarget::Initialize(QWidget* window) {
    if (window == nullptr) {
        return false;
    }
    if (m_window != nullptr) {
        m_window->removeEventFilter(this);
    }
    m_window = window;
    // The window now owns the filter and deletes it with itself, so m_window does not outlive the
    // window.
    setParent(window);
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    return true;
}

bool CDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        Offer(*static_cast<QDropEvent*>(event));
        // Keeps the window's own handling out, such as a line edit inserting dropped text.
        return true;
    case QEvent::Drop: {
        auto& drop = *static_cast<QDropEvent*>(event);
        if (Offer(drop)) {
            // Offer has just found a number, so the optional holds one.
            SetWindowText(*m_window, QString::number(*CDropSource::ReadData(drop.mimeData())));
        }
        return true;
    }
    default:
        return false;
    }
}
