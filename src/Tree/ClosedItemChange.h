#pragma once

#include <QPersistentModelIndex>
#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;

// While it lives, a childless item the tree shows closed takes its first rows below it without
// the view painting every row it shows again, as it does when an item gains its first child: the
// view has none of a closed item's rows, so only the item's own row changes (its expand button
// comes). The view is not told of the rows; at the end the item's row is painted again, its button
// too. For an item that is open, has children or is not in a tree, it changes nothing.
class ClosedItemChange {
public:
    explicit ClosedItemChange(QTreeWidgetItem* item);
    ~ClosedItemChange();
    ClosedItemChange(const ClosedItemChange&) = delete;
    ClosedItemChange& operator=(const ClosedItemChange&) = delete;

private:
    QPointer<QTreeWidget> m_tree;
    QPersistentModelIndex m_index;
    bool m_signalsWereBlocked = false;
};
