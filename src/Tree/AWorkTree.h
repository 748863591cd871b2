#pragma once

#include "Tree/AWorkTreeDragImage.h"
#include "Tree/AWorkTreeDropTarget.h"
#include "Tree/ArrivingRowsLayout.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <utility>

class ATreeElement;
class CWorkBar;

// The tree control inside the work bar. Besides the standard control it keeps a font and a colour
// per item (drawn with the item), lets the user relabel an item only while the main frame allows
// it, and walks the items that carry the selected state, which a multiple selection sets.
class AWorkTree : public QTreeWidget {
    Q_OBJECT
public:
    // The longest label the user can type.
    static constexpr int MaxLabelLength = 127;

    explicit AWorkTree(CWorkBar* workBar);
    ~AWorkTree() override;

    CWorkBar* GetWorkBar() const { return m_workBar; }

    // Makes the item the selected item (the caret).
    void SelectElementItem(QTreeWidgetItem* item);
    // Opens or closes the items at once, in time linear in their number.
    void SetItemsExpanded(const QList<std::pair<QTreeWidgetItem*, bool>>& items);
    // Closes every item below the top level at once, telling no one: before a whole project's
    // items go, which one by one would each walk the index the view keeps of every open item.
    void CloseAllBelowTopLevel();
    // Deletes the item with its subtree and forgets their attributes.
    void DeleteElementItem(QTreeWidgetItem* item);
    // Deletes a childless item below a closed one (the placeholder of an expand button) without
    // the view laying out every row it shows again, as it does for any row leaving the tree: the
    // view has none of the closed item's rows, so only that item's row changes (its expand button
    // goes). Otherwise, or for the current or a selected item, as DeleteElementItem.
    void DeleteRowOfClosedItem(QTreeWidgetItem* item);
    // The items have left the tree (to be deleted later): their attributes and their subtrees'
    // are forgotten.
    void ForgetDetachedItems(const QList<QTreeWidgetItem*>& items);
    // While a listing appends its rows to the item, the view lays out those the window does not
    // show at most once per interval (ArrivingRowsLayout); when the listing ends, all of them.
    void HoldArrivingRows(QTreeWidgetItem* item);
    void ReleaseArrivingRows(const QTreeWidgetItem* item);
    // A layout of every row: none waits after it.
    void doItemsLayout() override;
    // Runs the tree's context menu and the command chosen from it; meanwhile the tree's commands
    // stay the tree's whatever takes the focus (a box or another program that comes up).
    void RunContextMenu(const std::function<void()>& menu);
    // The visible item at the client point, or null.
    QTreeWidgetItem* GetItemFromPoint(int x, int y) const;
    // Starts in-place editing of the item's label (refused unless the main frame allows it).
    void EditLabel(QTreeWidgetItem* item);
    // Shows the node picture of the image index on the item, with the clone overlay when asked.
    void SetItemImage(QTreeWidgetItem* item, int imageIndex, bool cloneOverlay);
    // Fills the work bar's popup menu for a right click: the selected node's own commands and
    // the common tail.
    void OnRightClick();

    // Per-item attributes; setting one keeps the other.
    void SetItemFont(QTreeWidgetItem* item, const QFont& font);
    void SetItemColor(QTreeWidgetItem* item, const QColor& color);
    // False when no font is stored for the item.
    bool GetItemFont(QTreeWidgetItem* item, QFont& font) const;
    // An invalid colour when none is stored.
    QColor GetItemColor(QTreeWidgetItem* item) const;
    void SetItemBold(QTreeWidgetItem* item, bool bold);
    bool GetItemBold(QTreeWidgetItem* item) const;

    // Cleared by the work bar while a node that has not loaded its children expands.
    void SetEraseBackground(int erase) { m_eraseBackground = erase; }
    int GetEraseBackground() const { return m_eraseBackground; }

    // The items with the selected state, from the first visible one downwards; null after the last.
    QTreeWidgetItem* GetFirstSelectedItem() const;
    QTreeWidgetItem* GetNextSelectedItem(QTreeWidgetItem* item) const;
    bool HasMultipleSelection() const;
    // Removes the selected state from every visible item.
    void ClearSelection();

    QTreeWidgetItem* GetItemOfIndex(const QModelIndex& index) const { return itemFromIndex(index); }
    // The label the user typed: accepted unless empty; the project becomes unsaved.
    void EndLabelEdit(QTreeWidgetItem* item, const QString& text);

    // Multiple selection (AWorkTreeSelection.cpp): selects the visible items from one item to
    // the other, both included, and no others; the second becomes the caret.
    void SelectItems(QTreeWidgetItem* from, QTreeWidgetItem* to);

    // Node drag (AWorkTreeDrag.cpp).
    virtual bool CanDragItem(QTreeWidgetItem* item);
    // The item, or null when it is the dragged item or the dragged item's parent.
    virtual QTreeWidgetItem* GetDropTarget(QTreeWidgetItem* item);
    // Called after a dragged clone moved to its new item.
    virtual void OnItemCopied(QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem);
    // Moves a dragged clone under the target, or clones any other dragged node there. Returns the
    // item to select: the new clone's, or null.
    QTreeWidgetItem* MoveOrCloneItem(QTreeWidgetItem* dragged, QTreeWidgetItem* target);
    // The place a dragged node would go, highlighted; null when there is none.
    QTreeWidgetItem* GetDropHilightItem() const;

    // Files and folders from the desktop (AWorkTreeFileDrop.cpp) become file links and folder
    // nodes under the current node, which must be the project root or a folder.
    void OnDropFiles(const QStringList& paths);
    // Adds the folder's contents under the current node: 1 when all went in, 0 when the user
    // interrupted it or a folder node could not be made.
    int AddFolderContents(const QString& path);
    // True while data dragged from another program is over the tree.
    bool IsExternalDragOver() const;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    struct ItemAttributes {
        QColor color;
        QFont font;
        bool hasFont = false;
    };

    void OnCurrentItemChanged(QTreeWidgetItem* current);
    void OnItemExpandedOrCollapsed(QTreeWidgetItem* item, bool expanded);
    void ForgetAttributes(QTreeWidgetItem* item);
    // Sets the item's font; one of another height than the tree's gives each row its own height.
    void ApplyItemFont(QTreeWidgetItem* item, const QFont& font);
    void ShowWorkbench(bool focused);

    // Multiple selection.
    void MoveCaretTo(QTreeWidgetItem* item);
    // Ends a multiple selection; the caret stays selected.
    void SelectCaretOnly();
    void ExtendSelection(QTreeWidgetItem* next);
    // Right click: the menu of a multiple selection, the expansion toggle while dragging.
    void FillMultipleSelectionMenu();
    void ToggleExpansionAtDragPoint();
    // Node drag.
    void InitDragAndDrop();
    void OnLeftButtonDown(QTreeWidgetItem* item, const QPoint& point);
    void BeginNodeDrag(QTreeWidgetItem* item);
    void DragNodeTo(const QPoint& point);
    void DropDraggedNode();
    bool IsAllowedDropTarget(QTreeWidgetItem* target) const;
    void SetDropTarget(QTreeWidgetItem* target);
    void MoveClone(ATreeElement* node, ATreeElement* targetNode);
    void OnScrollTimer();
    void OnExpandTimer();
    // Files from the desktop; false ends the drop.
    bool AddDroppedPath(const QString& path);
    bool AddFolderNode(const QString& path);

    CWorkBar* m_workBar;
    QHash<QTreeWidgetItem*, ItemAttributes> m_attributes;
    int m_eraseBackground = 1;
    bool m_revertingExpansion = false;
    bool m_contextMenuShown = false;

    // Multiple selection: the item a Shift range extends from.
    QPersistentModelIndex m_shiftAnchor;
    // Node drag.
    bool m_dragging = false;
    QPersistentModelIndex m_dragCandidate;
    QPersistentModelIndex m_draggedItem;
    QPersistentModelIndex m_dropTarget;
    QPersistentModelIndex m_dropHighlight;
    QPoint m_dragStartPoint;
    QPoint m_lastDragPoint;
    // The drag point at the expand timer's previous tick.
    QPoint m_previousTickPoint;
    std::unique_ptr<AWorkTreeDragImage> m_dragImage;
    QTimer m_scrollTimer;
    QTimer m_expandTimer;
    // Data from other programs; the folders whose contents are being added from a drop.
    std::unique_ptr<AWorkTreeDropTarget> m_externalDrop;
    QSet<QString> m_foldersBeingAdded;
    ArrivingRowsLayout m_arrivingRows{*this};
    // Lays out the rows that wait once the interval is over.
    QTimer m_arrivingRowsTimer;
};
