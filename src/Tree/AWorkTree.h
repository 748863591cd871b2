#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTreeWidget>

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

    CWorkBar* GetWorkBar() const { return m_workBar; }

    // Makes the item the selected item (the caret).
    void SelectElementItem(QTreeWidgetItem* item);
    // Deletes the item with its subtree and forgets their attributes.
    void DeleteElementItem(QTreeWidgetItem* item);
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

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct ItemAttributes {
        QColor color;
        QFont font;
        bool hasFont = false;
    };

    void OnCurrentItemChanged(QTreeWidgetItem* current);
    void OnItemExpandedOrCollapsed(QTreeWidgetItem* item, bool expanded);
    void ForgetAttributes(QTreeWidgetItem* item);
    void ShowWorkbench(bool focused);

    CWorkBar* m_workBar;
    QHash<QTreeWidgetItem*, ItemAttributes> m_attributes;
    int m_eraseBackground = 1;
    bool m_revertingExpansion = false;
};
