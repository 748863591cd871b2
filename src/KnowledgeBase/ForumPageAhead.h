#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>

class QPainter;

// A picture of the page the reader goes to next, drawn in an idle moment after a paint: a page
// step that lands on it copies the picture instead of laying out and drawing the page's texts.
// It is one viewport in size, and it is forgotten when what it shows changes.
class ForumPageAhead {
public:
    // Draws the viewport-sized page whose top left corner is at the offset; the painter is
    // already moved to the offset.
    using Draw = std::function<void(QPainter& painter, const QPoint& offset)>;

    // Whether the picture shows the viewport of that size and pixel ratio at that offset.
    bool Shows(const QPoint& offset, const QSize& size, qreal pixelRatio) const;
    // Draws the page at the offset into the picture, which then shows it.
    void Render(const QPoint& offset, const QSize& size, qreal pixelRatio, const Draw& draw);
    // The picture shows nothing any more (a new layout, other colours).
    void Forget() { m_shows = false; }

    // The page is drawn in the screen's own format. A page in 32-bit RGB is handed out marked
    // opaque premultiplied ARGB, the same pixels: the painter then copies it with its blending
    // loop, which moves a viewport of pixels faster than its plain line copy does.
    const QImage& Picture() const { return m_picture; }

private:
    QImage m_picture;
    QImage::Format m_screenFormat = QImage::Format_Invalid;
    QPoint m_offset;
    bool m_shows = false;
};
