#include "platform/gui/ListBitmaps.h"

#include "platform/gui/ProgramBitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace ListBitmaps {

namespace {

constexpr int Size = ProgramBitmaps::PictureSize;

const QColor ink(0x31, 0x36, 0x3b);
const QColor cross(0xda, 0x44, 0x53);
const QColor ball(0x27, 0xae, 0x60);
const QColor grey(0xbd, 0xc3, 0xc7);
const QColor red(0xe7, 0x4c, 0x3c);

QPixmap Strip(int pictures) {
    QPixmap strip(Size * pictures, Size);
    strip.fill(Qt::transparent);
    return strip;
}

void DrawCross(QPainter& painter, qreal left) {
    painter.setPen(QPen(cross, 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left + 4, 4), QPointF(left + 12, 12));
    painter.drawLine(QPointF(left + 12, 4), QPointF(left + 4, 12));
}

void DrawBall(QPainter& painter, qreal left) {
    QRadialGradient shine(QPointF(left + 6.5, 6), 7);
    shine.setColorAt(0, ball.lighter(170));
    shine.setColorAt(1, ball);
    painter.setPen(QPen(ball.darker(140), 1));
    painter.setBrush(shine);
    painter.drawEllipse(QRectF(left + 2.5, 2.5, 11, 11));
}

void DrawHead(QPainter& painter, qreal left) {
    painter.setPen(QPen(ink, 1));
    painter.setBrush(QColor(0x3d, 0xae, 0xe9));
    QPainterPath shoulders;
    shoulders.moveTo(left + 2.5, 14.5);
    shoulders.cubicTo(left + 2.5, 9, left + 13.5, 9, left + 13.5, 14.5);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    painter.setBrush(QColor(0xf6, 0xd5, 0xb0));
    painter.drawEllipse(QRectF(left + 5, 1.5, 6, 6.5));
}

void DrawBox(QPainter& painter, qreal left, const QColor& colour, bool ticked) {
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour.lighter(ticked ? 100 : 115));
    painter.drawRect(QRectF(left + 2.5, 2.5, 11, 11));
    if (ticked) {
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(left + 4.5, 8);
        tick.lineTo(left + 7, 10.5);
        tick.lineTo(left + 11.5, 5);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
}

void DrawTick(QPainter& painter, qreal left) {
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(left + 3, 8), QPointF(left + 6.5, 12), QPointF(left + 13, 4)}));
}

// A tree's branch line: down the middle, from the top to the foot (the middle for a corner),
// and out to the right from the middle; a box with a plus or minus sits on the line.
void DrawBranch(QPainter& painter, qreal left, bool corner, bool toRight) {
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.drawLine(QPointF(left + 7.5, 0), QPointF(left + 7.5, corner ? 8 : Size));
    if (toRight) {
        painter.drawLine(QPointF(left + 7.5, 7.5), QPointF(left + Size, 7.5));
    }
}

void DrawExpandBox(QPainter& painter, qreal left, bool opened) {
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.drawLine(QPointF(left + 12, 7.5), QPointF(left + Size, 7.5));
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(left + 3.5, 3.5, 8, 8));
    painter.drawLine(QPointF(left + 5.5, 7.5), QPointF(left + 9.5, 7.5));
    if (!opened) {
        painter.drawLine(QPointF(left + 7.5, 5.5), QPointF(left + 7.5, 9.5));
    }
}

} // namespace

QPixmap LockStrip() {
    QPixmap strip = Strip(7);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCross(painter, Size);
    DrawTick(painter, 2 * Size);
    DrawExpandBox(painter, 3 * Size, false);
    DrawExpandBox(painter, 4 * Size, true);
    DrawBranch(painter, 5 * Size, false, true);
    DrawBranch(painter, 6 * Size, true, true);
    return strip;
}

QPixmap ProcessStrip() {
    QPixmap strip = Strip(3);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCross(painter, Size);
    DrawBall(painter, 2 * Size);
    return strip;
}

QPixmap UserStrip() {
    QPixmap strip = Strip(5);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawHead(painter, 0);
    DrawBox(painter, Size, grey, true);
    DrawBox(painter, 2 * Size, grey, false);
    DrawBox(painter, 3 * Size, red, true);
    DrawBox(painter, 4 * Size, red, false);
    return strip;
}

} // namespace ListBitmaps
