/*
 * Gathers the selection into a set while growing its bounds, then walks those bounds, calling text
 * only for cells in the set.
 */
#include "Grid/CopiedCells.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <climits>

QString CopiedCells(const QList<QPoint>& selected, const std::function<QString(int row, int column)>& text) {
    QSet<QPoint> cells;
    // Bounds start inverted: if no cell passes the column check, top stays above bottom, no row is
    // built and the result is empty.
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    for (const QPoint& cell : selected) {
        if (cell.x() < 1)
            continue;
        cells.insert(cell);
        top = std::min(top, cell.y());
        bottom = std::max(bottom, cell.y());
        left = std::min(left, cell.x());
        right = std::max(right, cell.x());
    }
    QStringList rows;
    for (int row = top; row <= bottom; ++row) {
        QStringList columns;
        // Cells (1, 0) and (3, 0) alone give their two texts with two tabs between.
        for (int column = left; column <= right; ++column)
            columns << (cells.contains(QPoint(column, row)) ? text(row, column) : QString());
        rows << columns.join(QLatin1Char('\t'));
    }
    return rows.join(QStringLiteral("\r\n"));
}
