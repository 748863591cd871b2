#pragma once

#include <QList>
#include <Qt>

class QMdiArea;
class QMdiSubWindow;

// The ways the workspace arranges its document windows.
namespace WindowArrangement {
// Shares the workspace between the windows in their order: one above another, each as wide as the
// workspace (Qt::Vertical), or side by side, each as tall as it (Qt::Horizontal).
void Tile(QMdiArea& area, const QList<QMdiSubWindow*>& windows, Qt::Orientation stacking);
// Stacks the windows in their order from the workspace's top left corner, each one title bar
// further in, each as large as the workspace leaves beside the title bars above it.
void Cascade(QMdiArea& area, const QList<QMdiSubWindow*>& windows);
// The windows that are neither minimised nor hidden, in the order they were opened.
QList<QMdiSubWindow*> Shown(const QMdiArea& area);
// Lines up the minimised windows along the bottom of the workspace from its left, a row further up
// whenever a row is full.
void ArrangeIcons(QMdiArea& area);
} // namespace WindowArrangement
