#pragma once

#include <QTreeWidgetItem>

// The tree item of a node. Its picture is a node image by index: the view is answered the image
// table's shared icon when it asks, so that an item of a folder of thousands stores no picture of
// its own. A picture stored on the item (one with an overlay) is answered instead.
class NodePictureItem : public QTreeWidgetItem {
public:
    static constexpr int ItemType = QTreeWidgetItem::UserType + 1;

    NodePictureItem() : QTreeWidgetItem(ItemType) {}
    explicit NodePictureItem(QTreeWidgetItem* parent) : QTreeWidgetItem(parent, ItemType) {}
    explicit NodePictureItem(QTreeWidget* tree) : QTreeWidgetItem(tree, ItemType) {}

    // The item as a node's item; null for another item.
    static NodePictureItem* Of(QTreeWidgetItem* item);

    // Shows the image of the index (-1: none) in place of any picture stored on the item.
    void ShowImage(int imageIndex);
    QVariant data(int column, int role) const override;

private:
    int m_imageIndex = -1;
};
