#include "Dialogs/Controls/GridLineDelegate.h"

#include <QApplication>
#include <QPainter>
#include <array>

void GridLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid())
        painter->fillRect(option.rect, background.value<QColor>());
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    if (!m_oneLineText->Paint(painter, cell, style))
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    if (!m_horizontal && !m_vertical)
        return;
    // Only the pen changes: it is set back by hand, which costs less than saving the whole state.
    const QPen pen = painter->pen();
    painter->setPen(option.palette.color(QPalette::Mid));
    const QRect r = option.rect;
    std::array<QLine, 2> lines;
    std::size_t count = 0;
    if (m_horizontal)
        lines[count++] = QLine(r.bottomLeft(), r.bottomRight());
    if (m_vertical)
        lines[count++] = QLine(r.topRight(), r.bottomRight());
    painter->drawLines(lines.data(), int(count));
    painter->setPen(pen);
}

QSize GridLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_height > 0)
        size.setHeight(m_height);
    return size;
}
