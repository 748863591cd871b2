#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

// The clipboard text of the selected cells of a grid: the rows and columns of the rectangle they
// span, columns parted by a tab and rows by CR LF, as a paste into the grid or another program
// takes them apart again. A cell of the rectangle that is not selected gives an empty text.
// Cells are (column, row); column 0 holds the row numbers, which are no value and stay out.
QString CopiedCells(const QList<QPoint>& selected, const std::function<QString(int row, int column)>& text);
