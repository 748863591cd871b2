#include "Tree/OpenItemChange.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

OpenItemChange::OpenItemChange(QTreeWidgetItem* item) {
    QTreeWidget* tree = item != nullptr ? item->treeWidget() : nullptr;
    if (tree == nullptr || !item->isExpanded()) {
        return;
    }
    m_item = item;
    m_horizontal = tree->horizontalScrollBar()->value();
    m_vertical = tree->verticalScrollBar()->value();
    const QSignalBlocker quiet(tree);
    item->setExpanded(false);
}

OpenItemChange::~OpenItemChange() {
    QTreeWidget* tree = m_item != nullptr ? m_item->treeWidget() : nullptr;
    if (tree == nullptr) {
        return;
    }
    {
        const QSignalBlocker quiet(tree);
        m_item->setExpanded(true);
    }
    tree->horizontalScrollBar()->setValue(m_horizontal);
    tree->verticalScrollBar()->setValue(m_vertical);
}
