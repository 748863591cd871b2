#pragma once

#include <QList>
#include <utility>

class QTreeWidgetItem;

// Collects the items of the nodes created under one parent item while it lives and inserts them
// in one step when it ends: one row insertion for the tree instead of one per item, and the
// project is marked unsaved once. Only one batch is open at a time.
class ATreeItemBatch {
public:
    // Room for as many items as are expected is made at once (a listing's block knows how many
    // come), not again and again while they are added.
    explicit ATreeItemBatch(QTreeWidgetItem* parent, qsizetype expected = 0);
    ~ATreeItemBatch();
    ATreeItemBatch(const ATreeItemBatch&) = delete;
    ATreeItemBatch& operator=(const ATreeItemBatch&) = delete;

    // The open batch, when it collects the children of that parent item; null otherwise.
    static ATreeItemBatch* For(const QTreeWidgetItem* parent);

    void Add(QTreeWidgetItem* item) { m_items.append(item); }
    // A row already in the tree, the parent's only child, that the batch's first item takes over
    // instead of a new row: no row leaves the tree for it, which would lay out every row the view
    // shows again. A row no item took leaves the tree when the batch ends.
    void Lend(QTreeWidgetItem* row) { m_lent = row; }
    // The lent row for the first item; null when there is none or it is taken.
    QTreeWidgetItem* TakeLent() { return std::exchange(m_lent, nullptr); }
    // A node created in the batch changed the project.
    void MarkUnsaved() { m_unsaved = true; }

private:
    QTreeWidgetItem* m_parent;
    QList<QTreeWidgetItem*> m_items;
    QTreeWidgetItem* m_lent = nullptr;
    bool m_unsaved = false;
    ATreeItemBatch* m_previous;
};
