#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>

// The picture of a dragged tree node that follows the mouse, held at its hot spot. It takes no
// input, so the tree under it keeps receiving the mouse.
class AWorkTreeDragImage {
public:
    AWorkTreeDragImage(const QPixmap& picture, const QPoint& hotSpot);

    void MoveTo(const QPoint& globalPosition);

private:
    QLabel m_window;
    QPoint m_hotSpot;
};
