#include "Tree/NodePictureItem.h"

#include "platform/gui/NodeImages.h"

NodePictureItem* NodePictureItem::Of(QTreeWidgetItem* item) {
    return item != nullptr && item->type() == ItemType ? static_cast<NodePictureItem*>(item) : nullptr;
}

void NodePictureItem::ShowImage(int imageIndex) {
    const bool stored = QTreeWidgetItem::data(0, Qt::DecorationRole).isValid();
    if (imageIndex == m_imageIndex && !stored) {
        return;
    }
    m_imageIndex = imageIndex;
    if (stored) {
        // The stored picture is emptied; the view hears of the change with it.
        setData(0, Qt::DecorationRole, QVariant());
    } else {
        emitDataChanged();
    }
}

QVariant NodePictureItem::data(int column, int role) const {
    if (column != 0 || role != Qt::DecorationRole || m_imageIndex < 0) {
        return QTreeWidgetItem::data(column, role);
    }
    QVariant stored = QTreeWidgetItem::data(column, role);
    return stored.isValid() ? stored : QVariant(NodeImages::table.icon(m_imageIndex));
}
