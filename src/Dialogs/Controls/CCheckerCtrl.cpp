/*
 * Keeps a byte per cell as an index into the colour table and paints the map as a grid whose
 * column count follows the width. Reset sets the size and the number of the first cell, SetBlock
 * changes only the data, and Refresh brings the scroll bar up to date and asks for a repaint, so
 * many cells can be set before one Refresh. The scroll bar counts rows, not pixels.
 */
#include "Dialogs/Controls/CCheckerCtrl.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int Pitch = CCheckerCtrl::CellSize + CCheckerCtrl::CellGap;
const QColor EmptyCell(255, 255, 255);

} // namespace

CCheckerCtrl::CCheckerCtrl(QWidget* parent) : QAbstractScrollArea(parent), m_colours({EmptyCell}) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
}

void CCheckerCtrl::Reset(int count, int first) {
    // A negative count gives an empty map. The colour table stays as it is.
    m_cells.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    m_first = first;
    verticalScrollBar()->setValue(0);
    UpdateScrollBar();
}

int CCheckerCtrl::ColourIndex(const QColor& colour) {
    const auto found = m_colours.indexOf(colour);
    if (found > 0) {
        return static_cast<int>(found);
    }
    // The map's kinds are few: past the byte's range a colour shares the last one's place.
    if (m_colours.size() > 255) {
        return 255;
    }
    // At most 255 entries exist here, so the new index is at most 255 and fits a cell's byte.
    m_colours.append(colour);
    return static_cast<int>(m_colours.size()) - 1;
}

bool CCheckerCtrl::SetBlock(long long number, const QColor& colour) {
    // With m_first 100, number 105 is cell 5 and number 99 gives -1, which is refused.
    const long long index = number - m_first;
    if (index < 0 || index >= static_cast<long long>(m_cells.size())) {
        return false;
    }
    m_cells[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(ColourIndex(colour));
    return true;
}

QColor CCheckerCtrl::GetBlockColor(long long number) const {
    const long long index = number - m_first;
    if (index < 0 || index >= static_cast<long long>(m_cells.size())) {
        return {};
    }
    const std::uint8_t cell = m_cells[static_cast<std::size_t>(index)];
    return cell == 0 ? QColor() : m_colours.value(cell);
}

void CCheckerCtrl::Refresh() {
    UpdateScrollBar();
    viewport()->update();
}

int CCheckerCtrl::GetColumnCount() const {
    // A viewport 100 wide holds (100 - 1) / 7 = 14 columns; at least 1 keeps the divisions by the
    // column count valid in a tiny window.
    return std::max(1, (viewport()->width() - CellGap) / Pitch);
}

void CCheckerCtrl::UpdateScrollBar() {
    const int columns = GetColumnCount();
    // Rounded up: 100 cells in 14 columns take 113 / 14 = 8 rows. If 7 are visible, the bar runs
    // from 0 to 1.
    const long long rows = (static_cast<long long>(m_cells.size()) + columns - 1) / columns;
    const int visible = std::max(1, viewport()->height() / Pitch);
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<long long>(rows - visible, 0)));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
}

void CCheckerCtrl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBar();
}

// The rows in view only, from the scroll bar's first row.
void CCheckerCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    const int columns = GetColumnCount();
    const long long firstRow = verticalScrollBar()->value();
    // One more than fits, for the row cut off at the lower edge.
    const int rows = viewport()->height() / Pitch + 1;
    const long long count = static_cast<long long>(m_cells.size());
    for (int row = 0; row < rows; ++row) {
        const long long start = (firstRow + row) * columns;
        if (start >= count) {
            break;
        }
        const long long end = std::min(start + columns, count);
        for (long long cell = start; cell < end; ++cell) {
            const int column = static_cast<int>(cell - start);
            painter.fillRect(CellGap + column * Pitch, CellGap + row * Pitch, CellSize, CellSize,
                             m_colours.value(m_cells[static_cast<std::size_t>(cell)]));
        }
    }
}
