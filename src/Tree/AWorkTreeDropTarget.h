#pragma once

class AWorkTree;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

// What the work tree does with data dragged over it from other programs. Files and folders from
// the desktop are added to the project when they are dropped; text is taken and dropped without
// effect. While the data is over the tree the cursor is a cross, and the item under the mouse is
// the current one.
class AWorkTreeDropTarget {
public:
    explicit AWorkTreeDropTarget(AWorkTree* tree);

    void OnDragEnter(QDragEnterEvent* event);
    void OnDragOver(QDragMoveEvent* event);
    void OnDrop(QDropEvent* event);
    void OnDragLeave();

    bool IsDragOver() const { return m_dragOver; }

private:
    void EndDragOver();

    AWorkTree* m_tree;
    bool m_dragOver = false;
};
