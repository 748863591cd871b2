#pragma once

class QTreeWidgetItem;

// While it lives, the rows below an item the tree shows open change without the view laying out
// every row it shows: the view closes the item (its signals held, so no node hears of it) and
// opens it again at the end, which lays out the item's own rows only. The scroll position stays
// where it was. Outside the item, and for an item that is not open, it changes nothing.
class OpenItemChange {
public:
    explicit OpenItemChange(QTreeWidgetItem* item);
    ~OpenItemChange();
    OpenItemChange(const OpenItemChange&) = delete;
    OpenItemChange& operator=(const OpenItemChange&) = delete;

private:
    QTreeWidgetItem* m_item = nullptr;
    int m_horizontal = 0;
    int m_vertical = 0;
};
