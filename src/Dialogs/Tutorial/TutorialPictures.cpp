#include "Dialogs/Tutorial/TutorialPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <iterator>

namespace TutorialPictures {

namespace {

constexpr int Size = 16;

QPixmap Draw(int picture) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case UpdateSign: {
        // A green arrow pointing up.
        QPainterPath arrow;
        arrow.moveTo(8, 1);
        arrow.lineTo(14, 8);
        arrow.lineTo(10.5, 8);
        arrow.lineTo(10.5, 15);
        arrow.lineTo(5.5, 15);
        arrow.lineTo(5.5, 8);
        arrow.lineTo(2, 8);
        arrow.closeSubpath();
        painter.fillPath(arrow, QColor(40, 150, 60));
        painter.setPen(QColor(20, 90, 30));
        painter.drawPath(arrow);
        break;
    }
    case NewSign: {
        // A yellow star.
        QPainterPath star;
        const QPointF points[] = {{8, 0.5},  {10, 6},   {15.5, 6}, {11, 9.5}, {12.8, 15},
                                  {8, 11.6}, {3.2, 15}, {5, 9.5},  {0.5, 6},  {6, 6}};
        star.addPolygon(QPolygonF(QList<QPointF>(std::begin(points), std::end(points))));
        star.closeSubpath();
        painter.fillPath(star, QColor(250, 200, 30));
        painter.setPen(QColor(170, 110, 0));
        painter.drawPath(star);
        break;
    }
    case Unticked:
    case Ticked:
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QColor(80, 80, 80));
        painter.setBrush(Qt::white);
        painter.drawRect(2, 2, 11, 11);
        if (picture == Ticked) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(20, 20, 20), 2));
            painter.drawPolyline(QPolygonF(QList<QPointF>{{4.5, 8}, {7, 10.5}, {11.5, 5}}));
        }
        break;
    default:
        break;
    }
    return pixmap;
}

} // namespace

QIcon Icon(int picture) {
    static const QIcon icons[] = {Draw(Blank), Draw(UpdateSign), Draw(NewSign), Draw(Unticked), Draw(Ticked)};
    return picture >= 0 && picture < int(std::size(icons)) ? icons[picture] : icons[Blank];
}

} // namespace TutorialPictures
