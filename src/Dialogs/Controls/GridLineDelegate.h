#pragma once

#include <QStyledItemDelegate>

// Paints a list cell over its background colour with the grid lines its list asks for, and
// gives every row the list's item height.
class GridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetGrid(bool horizontal, bool vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    void SetItemHeight(int height) { m_height = height; }
    int ItemHeight() const { return m_height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_horizontal = false;
    bool m_vertical = false;
    int m_height = 0;
};
