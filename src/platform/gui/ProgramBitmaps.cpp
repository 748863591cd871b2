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
    body.arcTo(QRectF(top.left(), 10, 7, 3), 180, 180);
    body.lineTo(top.right(), top.center().y());
    painter.setPen(QPen(ink, 1));
    painter.setBrush(drum);
    painter.drawPath(body);
    painter.setBrush(drum.lighter(140));
    painter.drawEllipse(top);
}

// The ring's bright arc at the picture's step of the turn.
void DrawRing(QPainter& painter, qreal left, int step) {
    const QRectF around(left + 1.5, 1.5, 13, 13);
    painter.setPen(QPen(ring.darker(130), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(around);
    const int start = 90 * 16 - step * 360 * 16 / BusyIconPictures;
    painter.setPen(QPen(ring, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(around, start, -100 * 16);
}

QPixmap BusyStrip() {
    QPixmap strip(PictureSize * (BusyIconPictures + 1), PictureSize);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int step = 0; step <= BusyIconPictures; ++step) {
        const qreal left = step * PictureSize;
        if (step < BusyIconPictures) {
            DrawRing(painter, left, step);
        }
        DrawDrum(painter, left);
    }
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
    default:
        return {};
    }
}

QList<QIcon> LoadImages(int bitmapId) {
    const QPixmap strip = Load(bitmapId);
    QList<QIcon> images;
    for (int left = 0; left + PictureSize <= strip.width(); left += PictureSize) {
        images << QIcon(strip.copy(left, 0, PictureSize, PictureSize));
    }
    return images;
}

} // namespace ProgramBitmaps
