#include "Editor/CEditDropTargetImpl.h"

#include "Editor/CCrystalEditView.h"

#include <QDropEvent>
#include <QMimeData>

bool CEditDropTargetImpl::Accepts(const QDropEvent* event) const {
    return m_owner != nullptr && m_owner->QueryEditable() && !m_owner->GetDisableDragAndDrop() &&
           event->mimeData() != nullptr && event->mimeData()->hasText();
}

void CEditDropTargetImpl::Answer(QDropEvent* event) const {
    const bool copy = (event->modifiers() & Qt::ControlModifier) != 0;
    event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

void CEditDropTargetImpl::OnDragEnter(QDropEvent* event) {
    if (Accepts(event)) {
        m_owner->ShowDropIndicator(event->position().toPoint());
        Answer(event);
    } else {
        m_owner->HideDropIndicator();
        event->ignore();
    }
}

void CEditDropTargetImpl::OnDragOver(QDropEvent* event) {
    OnDragEnter(event);
}

void CEditDropTargetImpl::OnDrop(QDropEvent* event) {
    m_owner->HideDropIndicator();
    if (Accepts(event) && m_owner->DoDropText(event->mimeData(), event->position().toPoint())) {
        Answer(event);
    } else {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

void CEditDropTargetImpl::OnDragLeave() {
    m_owner->HideDropIndicator();
}

void CEditDropTargetImpl::OnDragScroll(QPoint point) {
    if (m_owner->IsDropCaretShown()) {
        m_owner->DoDragScroll(point);
    }
}
