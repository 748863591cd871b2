#include "Charts/CXGraph.h"
#include "Charts/CXGraphCurves.h"
#include "support/Screens.h"

#include <QApplication>
#include <QAreaSeries>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A wandering curve of the count, its level set by the offset.
std::vector<double> Pairs(int count, double offset, double firstX = 0) {
    std::vector<double> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.push_back(firstX + i * 1.5);
        pairs.push_back(offset + 10.0 * ((i * 7) % 11) + (i % 3) * 0.37);
    }
    return pairs;
}

std::unique_ptr<CXGraph> MakeGraph(int curves, int points) {
    auto graph = std::make_unique<CXGraph>();
    graph->resize(520, 330);
    graph->SetHeader(QStringLiteral("Curves"));
    graph->SetXLabel(QStringLiteral("Time"));
    graph->SetYLabel(QStringLiteral("Blocks/sec"));
    graph->SetInnerColor(QColor(127, 159, 191));
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::magenta, Qt::darkYellow};
    for (int c = 0; c < curves; ++c) {
        const std::vector<double> pairs = Pairs(points, 20.0 * c);
        graph->SetData(c, pairs.data(), points);
        graph->SetCurveName(c, QStringLiteral("curve %1").arg(c));
        graph->SetCurveColor(c, colours[c % 5]);
    }
    return graph;
}

QImage Shown(CXGraph& graph) {
    graph.show();
    // The items of series the chart let go of, which the kit frees later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return graph.grab().toImage();
}

// The graph rendered into the target, as printing renders it: off the pixel grid, or scaled.
QImage Rendered(CXGraph& graph, const QRectF& target) {
    QImage image(target.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    graph.render(&painter, target, graph.rect());
    return image;
}

// Renders the graph on screen, at a fraction of a pixel off the grid and scaled.
std::vector<QImage> Renders(CXGraph& graph) {
    const QSizeF size = graph.size();
    return {Shown(graph), Rendered(graph, QRectF(QPointF(0.37, 0.61), size)),
            Rendered(graph, QRectF(QPointF(0, 0), size * 1.5))};
}

// The same curves drawn by the chart kit's own series: each series takes its curve's points and
// the graph's item is hidden.
std::vector<QImage> RendersByTheKit(CXGraph& graph) {
    for (QAbstractSeries* series : graph.chart()->series()) {
        auto* area = qobject_cast<QAreaSeries*>(series);
        QLineSeries* line = area != nullptr ? area->upperSeries() : qobject_cast<QLineSeries*>(series);
        const int curve = series->name().mid(QStringLiteral("curve ").size()).toInt();
        line->replace(graph.GetCurvePoints(curve));
    }
    for (QGraphicsItem* item : graph.chart()->childItems()) {
        if (dynamic_cast<CXGraphCurves*>(item) != nullptr)
            item->hide();
    }
    return Renders(graph);
}

int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return different;
}

// The graph draws its curves as the chart kit would draw them as its own series, pixel for pixel:
// lines of either size, transparent and opaque fills stacked in the order they were made, hidden
// curves, markers, a range narrower than the data, a zoom, dates; on screen, off the pixel grid
// and scaled as printing does.
TEST(CXGraphPaintTest, CurvesLookAsTheChartKitDrawsThem) {
    struct Case {
        const char* name;
        int curves;
        std::function<void(CXGraph&)> setUp;
    };
    const Case cases[] = {
        {"lines", 3,
         [](CXGraph& g) {
             g.SetLineSize(1, 2);
             g.SetCurveVisible(2, false);
         }},
        {"transparent-fills", 4,
         [](CXGraph& g) {
             for (int c = 0; c < 4; ++c)
                 g.SetCurveFill(c, true, true);
         }},
        {"opaque-fill-made-last-lies-on-top", 3,
         [](CXGraph& g) {
             g.SetCurveFill(2, true, true);
             g.SetCurveFill(0, true, false);
             g.SetLineSize(0, 2);
         }},
        {"markers", 3,
         [](CXGraph& g) {
             g.SetShowMarker(true);
             g.SetCurveFill(1, true, true);
         }},
        {"range-narrower-than-the-data", 2,
         [](CXGraph& g) {
             g.SetCurveFill(1, true, true);
             g.SetXRange(20.2, 61.3, 10);
         }},
        {"zoomed", 3,
         [](CXGraph& g) {
             g.SetCurveFill(0, true, true);
             Shown(g);
             g.chart()->zoomIn(QRectF(g.chart()->plotArea().center() - QPointF(60, 40), QSizeF(130, 90)));
         }},
        {"dates", 2,
         [](CXGraph& g) {
             g.SetDateTimeMode(true, QStringLiteral("%H:%M:%S"));
             g.SetCurveFill(0, true, true);
             const double now = 46000.5;
             for (int c = 0; c < 2; ++c) {
                 std::vector<double> pairs = Pairs(120, 20.0 * c);
                 for (std::size_t i = 0; i < pairs.size(); i += 2)
                     pairs[i] = now + pairs[i] / 86400;
                 g.SetData(c, pairs.data(), 120);
             }
             g.SetXRange(now + 30.0 / 86400, now + 150.0 / 86400, 100);
         }},
    };
    for (const Case& each : cases) {
        std::unique_ptr<CXGraph> graph = MakeGraph(each.curves, 120);
        each.setUp(*graph);
        const std::vector<QImage> ours = Renders(*graph);
        grabToPng(graph.get(), QStringLiteral("chart-curves-%1").arg(each.name));
        const std::vector<QImage> theKits = RendersByTheKit(*graph);
        for (std::size_t r = 0; r < ours.size(); ++r)
            EXPECT_EQ(DifferentPixels(ours[r], theKits[r]), 0) << each.name << " render " << r;
    }
}

// The chart's plain background shows the same pixels as the theme's gradient of one colour.
TEST(CXGraphPaintTest, ThePlainBackgroundLooksAsTheThemesGradient) {
    std::unique_ptr<CXGraph> graph = MakeGraph(2, 40);
    graph->SetCurveFill(0, true, true);
    const QImage ours = Shown(*graph);
    const QChart themed;
    ASSERT_NE(themed.backgroundBrush().gradient(), nullptr);
    ASSERT_EQ(graph->chart()->backgroundBrush().gradient(), nullptr);
    graph->chart()->setBackgroundBrush(themed.backgroundBrush());
    EXPECT_EQ(DifferentPixels(ours, Shown(*graph)), 0);
}

} // namespace
