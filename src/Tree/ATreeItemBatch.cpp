#include "Tree/ATreeItemBatch.h"

#include "Tree/CWorkBar.h"

#include <QTreeWidgetItem>

namespace {

ATreeItemBatch* openBatch = nullptr;

} // namespace

ATreeItemBatch::ATreeItemBatch(QTreeWidgetItem* parent) : m_parent(parent), m_previous(openBatch) {
    openBatch = this;
}

ATreeItemBatch::~ATreeItemBatch() {
    openBatch = m_previous;
    delete m_lent;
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
