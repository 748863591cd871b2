#pragma once

#include <QTreeWidget>
#include <QTreeWidgetItem>

// Whether the tree draws the item's expand button: its model answers that the item has children,
// a placeholder row or the item's own button before any row is made.
inline bool ShowsExpandButton(const QTreeWidgetItem* item) {
    const QTreeWidget* tree = item != nullptr ? item->treeWidget() : nullptr;
    return tree != nullptr && tree->model()->hasChildren(tree->indexFromItem(item));
}
