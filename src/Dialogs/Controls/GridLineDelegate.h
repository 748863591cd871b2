#pragma once

#include "Dialogs/Controls/OneLineCellText.h"

#include <QStyledItemDelegate>

// Paints a list cell over its background colour with the grid lines its list asks for, and
// gives every row the list's item height. A cell of one line of text has its text laid out once
// and kept for the next paint.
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
    // Painting changes nothing a caller sees: the kept lines only spare laying the text out again.
    mutable OneLineCellText m_oneLineText;
};
