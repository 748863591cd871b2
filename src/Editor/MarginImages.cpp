/*
 * Draws the margin's pictures in code and picks the one that stands for a line's flags.
 * ImageOfFlags turns the flags into an index by a fixed order of precedence, and Image turns an
 * index into a pixmap. The pictures and the cursor are drawn once, on first use, and then shared
 * by reference; as they are pixmaps, the first call must come after the GUI application object
 * exists.
 */
#include "Editor/MarginImages.h"

#include "Editor/CCrystalTextBuffer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <array>

namespace {

const QColor yellow(255, 215, 0);
const QColor red(200, 0, 0);

void Disc(QPainter& painter, const QColor& colour) {
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(colour);
    // The half-pixel offsets put the 1-pixel outline on whole pixels: centred on 1.5 and 14.5, it
    // covers 1 to 2 and 14 to 15.
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

void Arrow(QPainter& painter) {
    const QPolygon arrow({QPoint(1, 5), QPoint(8, 5), QPoint(8, 1), QPoint(15, 8), QPoint(8, 15),
                          QPoint(8, 11), QPoint(1, 11)});
    painter.setPen(QPen(QColor(120, 100, 0), 1));
    painter.setBrush(yellow);
    painter.drawPolygon(arrow);
}

void Digit(QPainter& painter, int digit) {
    QFont font = painter.font();
    // Sized in pixels, not points, so that the digit fits the 16-pixel picture whatever the
    // screen's resolution.
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, MarginImages::Size, MarginImages::Size), Qt::AlignCenter,
                     QString::number(digit));
}

QPixmap Draw(int index) {
    QPixmap pixmap(MarginImages::Size, MarginImages::Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case MarginImages::ExecutionPoint:
        Arrow(painter);
        break;
    case MarginImages::Breakpoint:
        Disc(painter, red);
        break;
    case MarginImages::ErrorMarker:
        painter.setPen(QPen(Qt::darkBlue, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(1.5, 1.5, 13, 13));
        painter.fillRect(QRect(6, 3, 4, 10), QColor(0, 0, 200));
        break;
    case MarginImages::Bookmark0:
        Disc(painter, yellow);
        Digit(painter, 0);
        break;
    case MarginImages::FlagBookmark:
        Disc(painter, yellow);
        break;
    case MarginImages::InvalidBreakpoint:
        painter.setPen(QPen(red, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(2, 2, 12, 12));
        break;
    case MarginImages::ExecutionOnBreakpoint:
        // The disc comes first so that the arrow lies on top of it.
        Disc(painter, red);
        Arrow(painter);
        break;
    default:
        Disc(painter, yellow);
        // Indexes 3 to 11 arrive here: 3 - 3 + 1 draws a 1, and 11 draws a 9.
        Digit(painter, index - MarginImages::FirstNumberedBookmark + 1);
        break;
    }
    return pixmap;
}

} // namespace

namespace MarginImages {

const QPixmap& Image(int index) {
    static const std::array<QPixmap, 16> images = [] {
        std::array<QPixmap, 16> all;
        for (int i = 0; i < 16; ++i) {
            all[static_cast<std::size_t>(i)] = Draw(i);
        }
        return all;
    }();
    // An index out of range is clamped, so None (-1) would give image 0, the execution arrow;
    // callers must test for None first.
    return images[static_cast<std::size_t>(std::clamp(index, 0, 15))];
}

int ImageOfFlags(std::uint32_t flags) {
    // The combined case has to come before the two single ones, which would otherwise catch it.
    if ((flags & LineFlag::ExecutionPoint) != 0 && (flags & LineFlag::Breakpoint) != 0) {
        return ExecutionOnBreakpoint;
    }
    if ((flags & LineFlag::ExecutionPoint) != 0) {
        return ExecutionPoint;
    }
    if ((flags & LineFlag::Breakpoint) != 0) {
        return Breakpoint;
    }
    if ((flags & LineFlag::ErrorMarker) != 0) {
        return ErrorMarker;
    }
    // The lowest number wins, and bookmark 0 comes after 9. With bookmarks 2 and 5 on a line, n =
    // 2 gives image 3 + 2 - 1 = 4. This needs the bookmark flags to be consecutive bits from
    // Bookmark0 up.
    for (int n = 1; n <= 9; ++n) {
        if ((flags & (LineFlag::Bookmark0 << n)) != 0) {
            return FirstNumberedBookmark + n - 1;
        }
    }
    if ((flags & LineFlag::Bookmark0) != 0) {
        return Bookmark0;
    }
    if ((flags & LineFlag::FlagBookmark) != 0) {
        return FlagBookmark;
    }
    // Tested last, so a bookmark on the same line hides it.
    if ((flags & LineFlag::InvalidBreakpoint) != 0) {
        return InvalidBreakpoint;
    }
    return None;
}

const QCursor& MarginCursor() {
    static const QCursor cursor = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The mirror of the usual arrow: its tip at the top right.
        const QPolygonF arrow({QPointF(20, 1), QPointF(20, 17), QPointF(16, 13), QPointF(13, 20),
                               QPointF(10, 19), QPointF(13, 12), QPointF(7, 12)});
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::black);
        painter.drawPolygon(arrow);
        // The hot spot is the polygon's first point, the tip; the two must be changed together.
        return QCursor(pixmap, 20, 1);
    }();
    return cursor;
}

} // namespace MarginImages
