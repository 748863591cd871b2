#include "Charts/CXGraphCurves.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The kit's z-value of its line and area series: above the grid and the axes, below the legend.
constexpr qreal SeriesZValue = 4;

// A marker's radius, in line widths.
constexpr qreal MarkerRadius = 1.5;

// The rows of a band of a filled area: even seven runs of the area a row stay under the raster
// engine's threshold for filling on its threads, which a jagged curve's area reaches.
constexpr qreal FillBandRows = 12;

} // namespace

CXGraphCurves::CXGraphCurves(QGraphicsItem* chart) : QGraphicsItem(chart) {
    setZValue(SeriesZValue);
    setAcceptedMouseButtons(Qt::NoButton);
}

CXGraphCurves::Curve& CXGraphCurves::At(int curve) {
    if (static_cast<int>(m_curves.size()) <= curve) {
        m_curves.resize(static_cast<std::size_t>(curve) + 1);
    }
    return m_curves[static_cast<std::size_t>(curve)];
}

void CXGraphCurves::SetDomain(const QRectF& plotArea, const QPointF& xRange, const QPointF& yRange) {
    if (plotArea.size() != m_size) {
        prepareGeometryChange();
        m_size = plotArea.size();
    }
    setPos(plotArea.topLeft());
    m_xRange = xRange;
    m_yRange = yRange;
    update();
}

void CXGraphCurves::SetPoints(int curve, QList<QPointF> points) {
    At(curve).points = std::move(points);
    update();
}

const QList<QPointF>& CXGraphCurves::Points(int curve) const {
    static const QList<QPointF> none;
    return curve >= 0 && curve < static_cast<int>(m_curves.size())
               ? m_curves[static_cast<std::size_t>(curve)].points
               : none;
}

void CXGraphCurves::SetStyle(int curve, const Style& style) {
    At(curve).style = style;
    update();
}

void CXGraphCurves::Raise(int curve) {
    At(curve).stackedAt = ++m_stacked;
    update();
}

// The plot area and what markers reach past its edges.
QRectF CXGraphCurves::boundingRect() const {
    qreal widest = 1;
    for (const Curve& curve : m_curves) {
        widest = std::max(widest, curve.style.pen.widthF());
    }
    const qreal margin = widest * MarkerRadius + 1;
    return QRectF(QPointF(0, 0), m_size).adjusted(-margin, -margin, margin, margin);
}

// The value to position mapping of the chart's own series, operation for operation.
QPolygonF CXGraphCurves::Mapped(const QList<QPointF>& points) const {
    const qreal spanX = m_xRange.y() - m_xRange.x();
    const qreal spanY = m_yRange.y() - m_yRange.x();
    if (qFuzzyIsNull(spanX) || qFuzzyIsNull(spanY)) {
        return QPolygonF();
    }
    const qreal perX = m_size.width() / spanX;
    const qreal perY = m_size.height() / spanY;
    QPolygonF at(points.size());
    std::transform(points.begin(), points.end(), at.begin(), [&](const QPointF& point) {
        return QPointF((point.x() - m_xRange.x()) * perX,
                       m_size.height() - (point.y() - m_yRange.x()) * perY);
    });
    return at;
}

void CXGraphCurves::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    std::vector<std::size_t> order(m_curves.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return m_curves[a].stackedAt < m_curves[b].stackedAt;
    });
    for (std::size_t index : order) {
        const Curve& curve = m_curves[index];
        if (!curve.style.visible || curve.points.isEmpty()) {
            continue;
        }
        const QPolygonF at = Mapped(curve.points);
        if (at.isEmpty()) {
            continue;
        }
        if (curve.style.fill.style() != Qt::NoBrush) {
            DrawArea(*painter, at, curve.style);
        } else {
            DrawLine(*painter, at, curve.style);
        }
    }
}

// A line and its markers are clipped to the plot area widened by the fraction of a pixel the area
// is off the pixel grid, so that a line along an edge shows.
void CXGraphCurves::DrawLine(QPainter& painter, const QPolygonF& at, const Style& style) const {
    QRectF clip(QPointF(0, 0), m_size);
    const qreal x1 = pos().x() - int(pos().x());
    const qreal y1 = pos().y() - int(pos().y());
    const qreal x2 = (clip.width() + 0.5) - int(clip.width() + 0.5);
    const qreal y2 = (clip.height() + 0.5) - int(clip.height() + 0.5);
    clip.adjust(-x1, -y1, std::max(x1, x2), std::max(y1, y2));
    painter.save();
    painter.setPen(style.pen);
    painter.setClipRect(clip);
    QList<QLineF> segments;
    segments.reserve(at.size());
    for (qsizetype i = 1; i < at.size(); ++i) {
        segments.append(QLineF(at[i - 1], at[i]));
    }
    painter.drawLines(segments);
    if (style.markers) {
        const qreal radius = style.pen.width() * MarkerRadius;
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.pen.color());
        for (const QPointF& point : at) {
            painter.drawEllipse(point, radius, radius);
        }
    }
    painter.restore();
}

// The area between the curve and the plot's foot, filled and then outlined with the pen all round.
void CXGraphCurves::DrawArea(QPainter& painter, const QPolygonF& at, const Style& style) const {
    QPolygonF area = at;
    area << QPointF(at.back().x(), m_size.height()) << QPointF(at.front().x(), m_size.height());
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), m_size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.fill);
    FillInBands(painter, area);
    painter.setPen(style.pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(area);
    painter.restore();
}

// The raster engine hands a translucent fill of more than about a hundred spans to its thread
// pool and waits for it, which costs more than the fill of a chart's area and stalls when the
// machine is busy. Filled in bands of whole device rows, each band's spans stay below that; the
// bands meet without a gap or an overlap, so each pixel is blended once as by one fill. Under a
// scaling transform (printing) the area is filled in one go.
void CXGraphCurves::FillInBands(QPainter& painter, const QPolygonF& area) const {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate) {
        painter.drawPolygon(area);
        return;
    }
    const qreal offset = toDevice.dy();
    for (qreal row = std::floor(offset); row < offset + m_size.height(); row += FillBandRows) {
        painter.save();
        painter.setClipRect(QRectF(0, row - offset, m_size.width(), FillBandRows), Qt::IntersectClip);
        painter.drawPolygon(area);
        painter.restore();
    }
}
