#pragma once

#include <QList>

class QTreeWidgetItem;

// Collects the items of the nodes created under one parent item while it lives and inserts them
// in one step when it ends: one row insertion for the tree instead of one per item, and the
// project is marked unsaved once. Only one batch is open at a time.
class ATreeItemBatch {
public:
    explicit ATreeItemBatch(QTreeWidgetItem* parent);
    ~ATreeItemBatch();
    ATreeItemBatch(const ATreeItemBatch&) = delete;
    ATreeItemBatch& operator=(const ATreeItemBatch&) = delete;

    // The open batch, when it collects the children of that parent item; null otherwise.
    static ATreeItemBatch* For(const QTreeWidgetItem* parent);

    void Add(QTreeWidgetItem* item) { m_items.append(item); }
    // A node created in the batch changed the project.
    void MarkUnsaved() { m_unsaved = true; }

private:
    QTreeWidgetItem* m_parent;
    QList<QTreeWidgetItem*> m_items;
    bool m_unsaved = false;
    ATreeItemBatch* m_previous;
};
