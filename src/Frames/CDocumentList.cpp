/*
 * Copies the area's document windows into a list up front, so windows opened or closed during the
 * walk do not shift the position.
 */
#include "Frames/CDocumentList.h"

#include "Frames/AChildFrm.h"

#include <QMdiArea>

CDocumentList::CDocumentList(const QMdiArea* area) {
    if (area == nullptr) {
        return;
    }
    for (QMdiSubWindow* window : area->subWindowList()) {
        if (auto* frame = qobject_cast<AChildFrm*>(window); frame != nullptr) {
            m_documents << frame;
        }
    }
}

AChildFrm* CDocumentList::GetNextDocument() {
    while (m_position < m_documents.size()) {
        // The guarded pointer reads null once its window is deleted.
        if (AChildFrm* frame = m_documents[m_position++]; frame != nullptr) {
            return frame;
        }
    }
    return nullptr;
}
