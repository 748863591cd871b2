/*
 * Paints picture strips in code and cuts them into icons. Load maps an id to a strip, painted here
 * or taken from ListBitmaps, and LoadImages slices that strip into squares. The drawing helpers
 * take the left edge of their picture, so one painter can fill a whole strip.
 */
#include "platform/gui/ProgramBitmaps.h"

#include "platform/gui/ListBitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace ProgramBitmaps {

namespace {

const QColor ink(0x31, 0x36, 0x3b);
const QColor drum(0x2f, 0x7f, 0xc8);
const QColor ring(0xf1, 0xb7, 0x0f);

// A database drum in the middle of the picture.
void DrawDrum(QPainter& painter, qreal left) {
    const QRectF top(left + 4.5, 3.5, 7, 3);
    QPainterPath body;
    body.moveTo(top.left(), top.center().y());
    body.lineTo(top.left(), 11.5);
    // The arc starts at the left end and turns counter-clockwise through the bottom to the right
    // end. Its rectangle is centred on y 11.5, where the line before it stopped, so the side runs
    // smoothly into the base.
    body.arcTo(QRectF(top.left(), 10, 7, 3), 180, 180);
    body.lineTo(top.right(), top.center().y());
    painter.setPen(QPen(ink, 1));
    painter.setBrush(drum);
    painter.drawPath(body);
    // The lid is painted last to cover the open upper edge of the body.
    painter.setBrush(drum.lighter(140));
    painter.drawEllipse(top);
}

// The ring's bright arc at the picture's step of the turn.
void DrawRing(QPainter& painter, qreal left, int step) {
    const QRectF around(left + 1.5, 1.5, 13, 13);
    painter.setPen(QPen(ring.darker(130), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(around);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so this
    // starts at the top and subtracts to turn clockwise. Step 1 gives 1440 - 155 = 1285, about 80
    // degrees. Dividing last keeps rounding from adding up over the turn.
    const int start = 90 * 16 - step * 360 * 16 / BusyIconPictures;
    painter.setPen(QPen(ring, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(around, start, -100 * 16);
}

QPixmap BusyStrip() {
    QPixmap strip(PictureSize * (BusyIconPictures + 1), PictureSize);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    // The loop runs one step past the ring's pictures, so the strip is 38 * 16 = 608 pixels wide
    // and its last picture is the drum alone.
    for (int step = 0; step <= BusyIconPictures; ++step) {
        const qreal left = step * PictureSize;
        if (step < BusyIconPictures) {
            DrawRing(painter, left, step);
        }
        DrawDrum(painter, left);
    }
    return strip;
}

// A tick and a cross, drawn with square ends as the old pictures were.
QPixmap TablespaceStatusStrip() {
    constexpr int size = TablespaceStatusSize;
    QPixmap strip(size * 2, size);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap));
    painter.drawPolyline(QPolygonF({QPointF(5, 11), QPointF(9, 16), QPointF(17, 5)}));
    painter.setPen(QPen(QColor(220, 0, 0), 3, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(size + 5, 5), QPointF(size + 17, 17));
    painter.drawLine(QPointF(size + 17, 5), QPointF(size + 5, 17));
    return strip;
}

} // namespace

QPixmap Load(int bitmapId) {
    switch (bitmapId) {
    case BusyIcon:
        return BusyStrip();
    case ProcessImages:
        return ListBitmaps::ProcessStrip();
    case UserImages:
        return ListBitmaps::UserStrip();
    case LockImages:
        return ListBitmaps::LockStrip();
    case TablespaceStatus:
        return TablespaceStatusStrip();
    default:
        return {};
    }
}

QList<QIcon> LoadImages(int bitmapId) {
    const QPixmap strip = Load(bitmapId);
    QList<QIcon> images;
    const int size = strip.height();
    // The height gives the side of each square: a strip of 44 by 22 yields two icons. An unknown
    // id gives a null pixmap of height 0, and the size test then keeps the loop from running
    // forever.
    for (int left = 0; size > 0 && left + size <= strip.width(); left += size) {
        images << QIcon(strip.copy(left, 0, size, size));
    }
    return images;
}

} // namespace ProgramBitmaps
