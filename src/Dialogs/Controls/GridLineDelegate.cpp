/*
 * Paints a list cell in layers: the background colour, then the content, then the grid lines,
 * which come last so that nothing covers them. The content goes to m_oneLineText first, and the
 * style draws it when Paint returns false.
 */
#include "Dialogs/Controls/GridLineDelegate.h"

#include <QApplication>
#include <QPainter>

void GridLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid())
        painter->fillRect(option.rect, background.value<QColor>());
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // An option without a widget falls back to the application's style.
    const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    if (!m_oneLineText.Paint(painter, cell, style))
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    if (!m_horizontal && !m_vertical)
        return;
    // One pixel wide lines filled as rectangles, which the painter does faster than it draws lines.
    const QColor grid = option.palette.color(QPalette::Mid);
    const QRect r = option.rect;
    // bottom() is the last row inside the cell: top 20 and height 18 put the line at 37.
    if (m_horizontal)
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), grid);
    if (m_vertical)
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), grid);
}

QSize GridLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A height of 0 keeps the default hint.
    if (m_height > 0)
        size.setHeight(m_height);
    return size;
}
