#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

class QPainter;
class QTextLayout;

// A laid-out line of text in one colour, kept as the pixels it leaves on a plain background and
// copied there when the line is drawn on that background again: copying a few hundred pixels is
// several times cheaper than drawing the glyphs. Blending a glyph is worked out pixel by pixel
// from the pixel below, so on a background of one opaque colour the kept pixels are the very ones
// the drawing gives; still, a copy is used only once the drawing has been seen to leave them. A
// line is kept from its second drawing on, when it is drawn and compared; where the window blends
// glyphs otherwise than an image does (sub-pixel text), the line is drawn every time.
class TextInk {
public:
    explicit TextInk(const QColor& colour);

    const QColor& Colour() const { return m_colour; }
    // Draws the line with its origin at the point, clipped to the rectangle; the painter's state
    // is as it was afterwards. Answers how many bytes of pixels it has newly kept.
    qsizetype Draw(QPainter* painter, const QTextLayout& layout, QPoint origin, const QRect& clip);

private:
    // The line drawn on one background colour in one pixel format; proven once the drawing has
    // been seen to leave the same pixels.
    struct Copy {
        QRgb background;
        QImage::Format format;
        QImage pixels;
        bool proven = false;
    };

    // The painter's image when the pixels under the line can be read there and copied over.
    static QImage* CopyableDestination(const QPainter* painter);
    // Finds the pixels the line covers by drawing it over nothing.
    void Measure(const QTextLayout& layout);
    // The line drawn on the background, made the first time; null when too many are kept.
    Copy* CopyOn(QRgb background, QImage::Format format, const QTextLayout& layout);
    // Draws the glyphs as the painter does.
    void DrawGlyphs(QPainter* painter, const QTextLayout& layout, QPoint origin, const QRect& clip) const;

    QColor m_colour;
    bool m_drawnBefore = false;
    // A drawing has left other pixels than its copy: the painter blends this line's glyphs
    // otherwise than an image does, so none is kept.
    bool m_drawnOtherwise = false;
    bool m_measured = false;
    // The pixels the line covers, from its origin.
    QRect m_covered;
    std::vector<Copy> m_copies;
};
