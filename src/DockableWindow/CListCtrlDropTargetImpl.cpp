#include "DockableWindow/CListCtrlDropTargetImpl.h"

#include "DockableWindow/AWatchListCtrl.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

bool offersText(const QDropEvent* event) {
    return event->mimeData() != nullptr && event->mimeData()->hasText();
}

} // namespace

CListCtrlDropTargetImpl::CListCtrlDropTargetImpl(AWatchListCtrl* list)
    : QObject(list), m_list(list), m_viewport(list->viewport()) {
    m_viewport->setAcceptDrops(true);
    m_viewport->installEventFilter(this);
}

bool CListCtrlDropTargetImpl::eventFilter(QObject* watched, QEvent* event) {
    // The viewport's last events come while the list is being destroyed: only the drags below
    // ask the list anything, and those come to a whole one.
    if (watched != m_viewport) {
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
        OnDragEnter(event);
        return true;
    case QEvent::DragMove:
        OnDragOver(event);
        return true;
    case QEvent::DragLeave:
        OnDragLeave();
        return true;
    case QEvent::Drop:
        OnDrop(event);
        return true;
    default:
        return false;
    }
}

void CListCtrlDropTargetImpl::OnDragEnter(QEvent* event) {
    auto* drag = static_cast<QDragEnterEvent*>(event);
    if (!offersText(drag)) {
        m_list->HideDropIndicator();
        drag->ignore();
        return;
    }
    m_list->ShowDropIndicator();
    drag->setDropAction((drag->modifiers() & Qt::ControlModifier) != 0 ? Qt::CopyAction : Qt::MoveAction);
    drag->accept();
}

void CListCtrlDropTargetImpl::OnDragOver(QEvent* event) {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (!offersText(drag)) {
        m_list->HideDropIndicator();
        drag->ignore();
        return;
    }
    // The text stays where it came from: the list only copies it.
    m_list->ShowDropIndicator();
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
}

void CListCtrlDropTargetImpl::OnDragLeave() {
    m_list->HideDropIndicator();
}

void CListCtrlDropTargetImpl::OnDrop(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    m_list->HideDropIndicator();
    if (offersText(drop) && m_list->DoDropText(drop->mimeData()->text())) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
    } else {
        drop->ignore();
    }
}
