#pragma once

#include <QColor>
#include <QStringList>

// What a cell may carry besides its text. The grid keeps one only for the cells that have one.
struct GridCellState {
    // The kit's text format flags (GridFormat); -1 for the column's alignment.
    int format = -1;
    QColor foreground;
    QColor background;
    int image = -1;
    bool modified = false;
    bool numericSort = false;
    // The cell keeps its text while the rest of the grid is edited.
    bool readOnly = false;
    // 2 a list of choices, 3 a check box, anything else a text field.
    int editorKind = 0;
    QStringList choices;
};

// The text format flags of a cell, as the grid's callers pass them.
namespace GridFormat {
inline constexpr int Left = 0x0000;
inline constexpr int Center = 0x0001;
inline constexpr int Right = 0x0002;
inline constexpr int VCenter = 0x0004;
inline constexpr int WordBreak = 0x0010;
inline constexpr int SingleLine = 0x0020;
} // namespace GridFormat
