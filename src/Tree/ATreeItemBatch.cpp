#include "Tree/ATreeItemBatch.h"

#include "Tree/CWorkBar.h"

#include <QTreeWidgetItem>

namespace {

ATreeItemBatch* openBatch = nullptr;

} // namespace

ATreeItemBatch::ATreeItemBatch(QTreeWidgetItem* parent, qsizetype expected)
    : m_parent(parent), m_previous(openBatch) {
    m_items.reserve(expected);
    openBatch = this;
}

ATreeItemBatch::~ATreeItemBatch() {
    openBatch = m_previous;
    if (m_lent != nullptr) {
        delete m_lent;
        // No child took the row: the parent's button, kept while the row stood, goes with it.
        if (m_parent != nullptr && m_parent->childCount() == 0) {
            m_parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
        }
    }
    if (m_parent != nullptr && !m_items.isEmpty()) {
        m_parent->addChildren(m_items);
    }
    CWorkBar* workBar = CWorkBar::Instance();
    if (m_unsaved && workBar != nullptr) {
        workBar->SetProjectSaved(0);
        workBar->UpdateProjectTitle();
    }
}

ATreeItemBatch* ATreeItemBatch::For(const QTreeWidgetItem* parent) {
    return openBatch != nullptr && parent != nullptr && openBatch->m_parent == parent ? openBatch : nullptr;
}
