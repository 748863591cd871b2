/*
 * Shows the picture of a dragged row in a translucent window that appears at its first move.
 */
#include "Tree/AWorkTreeDragImage.h"

AWorkTreeDragImage::AWorkTreeDragImage(const QPixmap& picture, const QPoint& hotSpot)
    : m_window(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput),
      m_hotSpot(hotSpot) {
    m_window.setAttribute(Qt::WA_TransparentForMouseEvents);
    m_window.setAttribute(Qt::WA_ShowWithoutActivating);
    m_window.setWindowOpacity(0.7);
    m_window.setPixmap(picture);
    // The window size is in logical pixels: a 400 by 40 picture with ratio 2 gives 200 by 20.
    m_window.resize(picture.size() / picture.devicePixelRatio());
}

void AWorkTreeDragImage::MoveTo(const QPoint& globalPosition) {
    m_window.move(globalPosition - m_hotSpot);
    if (!m_window.isVisible()) {
        m_window.show();
    }
}
