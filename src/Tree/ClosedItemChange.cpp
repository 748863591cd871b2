#include "Tree/ClosedItemChange.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

ClosedItemChange::ClosedItemChange(QTreeWidgetItem* item) {
    QTreeWidget* tree = item != nullptr ? item->treeWidget() : nullptr;
    if (tree == nullptr || item->isExpanded() || item->childCount() != 0) {
        return;
    }
    m_tree = tree;
    m_index = QPersistentModelIndex(tree->indexFromItem(item));
    // The model keeps its persistent indexes right; the view, not told, keeps its rows.
    m_signalsWereBlocked = tree->model()->blockSignals(true);
}

ClosedItemChange::~ClosedItemChange() {
    if (m_tree == nullptr) {
        return;
    }
    m_tree->model()->blockSignals(m_signalsWereBlocked);
    if (!m_index.isValid()) {
        return;
    }
    // The item's row learns that it has children and is painted again with its button, which
    // lies left of the item's own rectangle.
    emit m_tree->model()->dataChanged(m_index, m_index);
    const QRect row = m_tree->visualRect(m_index);
    m_tree->viewport()->update(QRect(0, row.top(), m_tree->viewport()->width(), row.height()));
}
