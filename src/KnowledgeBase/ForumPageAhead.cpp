#include "KnowledgeBase/ForumPageAhead.h"

#include <QPainter>

bool ForumPageAhead::Shows(const QPoint& offset, const QSize& size, qreal pixelRatio) const {
    return m_shows && m_offset == offset && m_picture.deviceIndependentSize().toSize() == size &&
           m_picture.devicePixelRatio() == pixelRatio;
}

void ForumPageAhead::Render(const QPoint& offset, const QSize& size, qreal pixelRatio, const Draw& draw) {
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    if (m_picture.size() != pixels)
        m_picture = QPixmap(pixels);
    m_picture.setDevicePixelRatio(pixelRatio);
    {
        QPainter painter(&m_picture);
        painter.translate(-offset);
        draw(painter, offset);
    }
    m_offset = offset;
    m_shows = true;
}
