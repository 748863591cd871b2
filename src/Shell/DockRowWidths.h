#pragma once

#include <QList>

// The widths of the docks that share one row of the main window when a debugger window is shown
// for the first time. Each dock wants a width: its content's (a debugger window's columns or
// lines), or 0 for a dock that takes the rest (the output window). Wanted widths are given while
// they fit; the docks that take the rest share what is left, at least a quarter of the row
// together. When the wanted widths do not fit beside that, the narrow ones stay whole and the
// widest share what is left evenly; without a dock that takes the rest, spare width is shared in
// proportion.
namespace DockRowWidths {
QList<int> Split(int available, const QList<int>& wanted);
} // namespace DockRowWidths
