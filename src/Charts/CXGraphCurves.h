#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <vector>

// The curves of one chart, drawn by one item over its plot area. The chart's own series stay
// empty and keep only the legend: a series with points makes the chart kit stroke its whole
// line for hit-testing whenever the points or an axis change, which cost a refresh more than
// drawing the curves. Each curve is drawn as the kit draws a series: a line segment by segment
// with its pen, a filled curve as the area down to the plot's foot, filled and outlined, both
// clipped to the plot area; markers on lines only.
class CXGraphCurves : public QGraphicsItem {
public:
    struct Style {
        QPen pen;
        QBrush fill; // Qt::NoBrush for a line
        bool visible = true;
        bool markers = false;
    };

    explicit CXGraphCurves(QGraphicsItem* chart);

    // The plot area in the chart's coordinates and the axes' ranges, in the axes' units.
    void SetDomain(const QRectF& plotArea, const QPointF& xRange, const QPointF& yRange);
    void SetPoints(int curve, QList<QPointF> points);
    const QList<QPointF>& Points(int curve) const;
    void SetStyle(int curve, const Style& style);
    // The curve goes on top of those drawn so far, as a series added to the chart again would.
    void Raise(int curve);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct Curve {
        QList<QPointF> points;
        Style style;
        long long stackedAt = 0;
    };

    Curve& At(int curve);
    QPolygonF Mapped(const QList<QPointF>& points) const;
    void DrawLine(QPainter& painter, const QPolygonF& at, const Style& style) const;
    void DrawArea(QPainter& painter, const QPolygonF& at, const Style& style) const;
    void FillInBands(QPainter& painter, const QPolygonF& area) const;

    std::vector<Curve> m_curves;
    long long m_stacked = 0;
    QSizeF m_size;
    QPointF m_xRange;
    QPointF m_yRange;
};
