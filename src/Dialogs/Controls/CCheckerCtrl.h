#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <cstdint>
#include <vector>

// A map of numbered cells, a small square each, filled row by row and scrolled vertically. A
// cell keeps one byte, the index of its colour (0 empty), so a map of millions of cells stays
// small; only the rows in view are painted.
class CCheckerCtrl : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int CellSize = 6;
    static constexpr int CellGap = 1;

    explicit CCheckerCtrl(QWidget* parent = nullptr);

    // count cells, all empty, the first numbered first.
    void Reset(int count, int first);
    // Colours the cell of the number; false for a number outside the map.
    bool SetBlock(long long number, const QColor& colour);
    void Refresh();

    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    // The cell's colour; invalid when it is empty or outside the map.
    QColor GetBlockColor(long long number) const;
    int GetColumnCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollBar();
    int ColourIndex(const QColor& colour);

    std::vector<std::uint8_t> m_cells;
    int m_first = 0;
    QList<QColor> m_colours; // index 0 is the empty cell's
};
