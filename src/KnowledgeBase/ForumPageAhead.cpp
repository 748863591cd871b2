#include "KnowledgeBase/ForumPageAhead.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr double InchesPerMeter = 0.0254;

// An image in the screen's format and at its resolution, as a pixmap of that size has them; the
// pixmap goes before the image is touched, so nothing is copied.
QImage ScreenImage(const QSize& pixels) {
    QImage image;
    int dpiX = 0;
    int dpiY = 0;
    {
        const QPixmap pixmap(pixels);
        image = pixmap.toImage();
        dpiX = pixmap.logicalDpiX();
        dpiY = pixmap.logicalDpiY();
    }
    image.setDotsPerMeterX(qRound(dpiX / InchesPerMeter));
    image.setDotsPerMeterY(qRound(dpiY / InchesPerMeter));
    return image;
}

} // namespace

bool ForumPageAhead::Shows(const QPoint& offset, const QSize& size, qreal pixelRatio) const {
    return m_shows && m_offset == offset && m_picture.deviceIndependentSize().toSize() == size &&
           m_picture.devicePixelRatio() == pixelRatio;
}

void ForumPageAhead::Render(const QPoint& offset, const QSize& size, qreal pixelRatio, const Draw& draw) {
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    if (m_picture.size() != pixels) {
        m_picture = ScreenImage(pixels);
        m_screenFormat = m_picture.format();
    } else {
        m_picture.reinterpretAsFormat(m_screenFormat);
    }
    m_picture.setDevicePixelRatio(pixelRatio);
    {
        QPainter painter(&m_picture);
        painter.translate(-offset);
        draw(painter, offset);
    }
    // 32-bit RGB pixels are opaque premultiplied ARGB pixels already: their alpha is 0xff.
    if (m_screenFormat == QImage::Format_RGB32)
        m_picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    m_offset = offset;
    m_shows = true;
}
