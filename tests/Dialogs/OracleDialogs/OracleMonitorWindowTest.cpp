#include "Charts/CXGraph.h"
#include "Charts/ChartCommandIds.h"
#include "Charts/ChartModule.h"
#include "DBUtilities/OracleMonitorTable.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorPage.h"
#include "OracleToolFixture.h"
#include "platform/CommandIds.h"
#include "platform/OleDate.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"

#include <QApplication>
#include <QAreaSeries>
#include <QDateTime>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

namespace M = OracleMonitor;

// A text the chart shows, where it shows it (in the chart's coordinates).
struct ShownText {
    QString text;
    QRectF where;
};

// The chart's time labels from the left, and its axis title.
std::vector<ShownText> TimeLabelsOf(QChart* plot) {
    std::vector<ShownText> labels;
    for (const QGraphicsItem* item : plot->scene()->items())
        if (const auto* label = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
            label != nullptr && label->isVisible() && plot->isAncestorOf(label))
            labels.push_back({label->text(), plot->mapFromScene(label->sceneBoundingRect()).boundingRect()});
    std::sort(labels.begin(), labels.end(),
              [](const ShownText& a, const ShownText& b) { return a.where.left() < b.where.left(); });
    return labels;
}

std::optional<ShownText> TitleOf(QChart* plot, const QString& title) {
    for (const QGraphicsItem* item : plot->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            text != nullptr && text->isVisible() && plot->isAncestorOf(text) && text->toPlainText() == title)
            return ShownText{title, plot->mapFromScene(text->sceneBoundingRect()).boundingRect()};
    return std::nullopt;
}

// Every time label lies between the plot and the axis title, inside the chart and clear of its
// neighbours.
void ExpectTimesBetweenPlotAndTitle(QChart* plot) {
    const std::vector<ShownText> labels = TimeLabelsOf(plot);
    const std::optional<ShownText> title = TitleOf(plot, QStringLiteral("Time"));
    ASSERT_TRUE(title.has_value()) << "the axis title is shown";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF where = labels[i].where;
        SCOPED_TRACE(qPrintable(labels[i].text));
        EXPECT_TRUE(plot->rect().contains(where)) << "not cut by the chart's edge";
        EXPECT_GE(where.top(), plot->plotArea().bottom());
        EXPECT_LE(where.bottom(), title->where.top() + 1.0) << "clear of the title";
        if (i > 0)
            EXPECT_LE(labels[i - 1].where.right(), where.left());
    }
}

// Chart g of the page, as the test looks into it.
CXGraph* graph(const AGraficView* page, int g) {
    return dynamic_cast<CXGraph*>(page->GetChart(g));
}

class OracleMonitorWindowTest : public OracleToolFixture {
protected:
    // The program's charts are the ones this test links, not those of the chart module.
    void SetUp() override {
        ChartModule::UseMaker(&CXGraph::Make);
        OracleToolFixture::SetUp();
    }
    AOracleDatabaseMonitorChildFrame* openMonitor() {
        if (!app->OpenTemplate(TemplateKind::OracleDatabaseMonitor))
            return nullptr;
        auto* monitor = qobject_cast<AOracleDatabaseMonitorChildFrame*>(activeWindow());
        if (monitor != nullptr)
            monitor->resize(1000, 900);
        return monitor;
    }
    static AOracleDatabaseMonitorPage* page(AOracleDatabaseMonitorChildFrame* monitor, int tab) {
        monitor->GetTabCtrl()->setCurrentIndex(tab);
        return dynamic_cast<AOracleDatabaseMonitorPage*>(monitor->GetViewAt(tab));
    }
    // The collector samples without waiting until it has two cycles; then it waits again.
    static bool twoCycles(AUIThreadOracleDataCollector* collector) {
        collector->SetCollectionInterval(0);
        const bool done = eventually([collector] {
            auto lock = collector->LockStore();
            return collector->GetCountOfDatas() >= 2;
        });
        collector->SetCollectionInterval(3600);
        return done;
    }
};

// A curve the chart draws as the area beneath it, or did once, still goes with its chart.
TEST_F(OracleMonitorWindowTest, EveryChartCurveGoesWithItsChartWhetherFilledOrNot) {
    auto graph = std::make_unique<CXGraph>();
    const double pairs[] = {1, 10, 2, 20, 3, 15};
    for (int curve = 0; curve < 3; ++curve)
        graph->SetData(curve, pairs, 3);
    graph->SetCurveFill(1, true, false);
    graph->SetCurveFill(2, true, true);
    graph->SetCurveFill(2, false, false);
    QList<QPointer<QAbstractSeries>> series;
    for (QAbstractSeries* shown : graph->chart()->series()) {
        series.append(shown);
        if (auto* area = qobject_cast<QAreaSeries*>(shown))
            series.append(area->upperSeries());
    }
    ASSERT_EQ(series.size(), 4);
    graph.reset();
    for (const QPointer<QAbstractSeries>& each : series)
        EXPECT_TRUE(each.isNull());
}

// The value axis starts at zero under values of zero or more, flat ones included, and follows
// negative values down.
TEST_F(OracleMonitorWindowTest, TheValueAxisStartsAtZeroUnlessAValueIsNegative) {
    struct Case {
        std::vector<double> values;
        QPointF range;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 1}}, {{5, 5}, {0, 6}},   {{0.5, 0.5}, {0, 1.5}},
        {{2, 8, 4}, {0, 8}}, {{-3, 2}, {-3, 2}}, {{-2, -2}, {-3, -1}},
    };
    for (const Case& each : cases) {
        CXGraph graph;
        std::vector<double> pairs;
        for (std::size_t i = 0; i < each.values.size(); ++i) {
            pairs.push_back(double(i + 1));
            pairs.push_back(each.values[i]);
        }
        graph.SetData(0, pairs.data(), int(each.values.size()));
        graph.SetCurveFill(0, true, false);
        EXPECT_EQ(graph.GetYRangeShown(), each.range) << each.values.front();
    }
}

TEST_F(OracleMonitorWindowTest, OpensWithElevenTabsAndThePlaceholdersOfItsFirstRefresh) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->windowTitle(), QStringLiteral("Oracle Database : ORCL - SYSTEM"));
    QStringList tabs;
    for (int i = 0; i < monitor->GetTabCtrl()->count(); ++i)
        tabs << monitor->GetTabCtrl()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Overview", "Logical I/O", "Sessions", "SGA Memory Usage", "Indexed Queries",
                                 "Shared Pool", "Physical I/O", "Event waits", "Hit Ratio", "Call Rates",
                                 "Miss Rates"}));
    auto* overview = dynamic_cast<AOracleDatabaseMonitorPage*>(monitor->GetViewAt(0));
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(overview->GetChartCount(), 10);

    // Before the collector's second cycle the first chart shows each curve's first placeholder
    // point, the others both, and the time axis spans the ten refresh periods from opening.
    for (int c = 0; c < 3; ++c) {
        const QList<QPointF> points = graph(overview, 0)->GetCurvePoints(c);
        ASSERT_EQ(points.size(), 1) << c;
        EXPECT_EQ(points[0].y(), 10.0);
    }
    const QList<QPointF> second = graph(overview, 1)->GetCurvePoints(0);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[0].y(), 10.0);
    EXPECT_EQ(second[1].y(), 20.0);
    EXPECT_NEAR(second[1].x() - second[0].x(), 15000.0, 1.0) << "milliseconds on the time axis";
    const QPointF range = graph(overview, 1)->GetXRangeShown();
    EXPECT_NEAR(range.y() - range.x(), 150000.0, 1000.0);
    EXPECT_TRUE(graph(overview, 1)->IsDateTimeMode());

    // Two charts per row in five rows, whatever the size.
    monitor->resize(1200, 1000);
    QTest::qWait(20);
    const int cellWidth = overview->width() / 2;
    const int cellHeight = overview->height() / 5;
    for (int g = 0; g < 10; ++g)
        EXPECT_EQ(graph(overview, g)->geometry(),
                  QRect((g % 2) * cellWidth, (g / 2) * cellHeight, cellWidth, cellHeight))
            << g;
    grabToPng(monitor, QStringLiteral("oracle-monitor-overview-placeholders"));
}

// Every page against the table its charts are built from; the Overview's charts alike, but
// with the chart's own line size.
TEST_F(OracleMonitorWindowTest, EveryPageShowsItsChartAsThePageTableSays) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(twoCycles(monitor->GetCollectorThread()));
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    for (int p = 0; p < M::PageCount; ++p) {
        const M::Page& row = M::pages()[static_cast<std::size_t>(p)];
        AOracleDatabaseMonitorPage* single = page(monitor, p + 1);
        ASSERT_NE(single, nullptr) << p;
        ASSERT_EQ(single->GetChartCount(), 1);
        single->DeliverDatas();
        QTest::qWait(20);
        EXPECT_EQ(graph(single, 0)->geometry(), single->rect()) << "one chart fills its page";
        for (CXGraph* chart : {graph(single, 0), graph(overview, p)}) {
            const bool onOverview = chart == graph(overview, p);
            SCOPED_TRACE(testing::Message() << "page " << p << (onOverview ? " on the Overview" : ""));
            EXPECT_EQ(chart->GetHeader(), Strings::load(row.headerString));
            EXPECT_EQ(chart->GetYLabel(),
                      row.yLabelString != 0 ? Strings::load(row.yLabelString) : QString());
            EXPECT_EQ(chart->GetXLabel(), QStringLiteral("Time"));
            ASSERT_EQ(chart->GetCurveCount(), row.curveCount);
            for (int c = 0; c < row.curveCount; ++c) {
                const M::Statement& statement =
                    M::statements()[static_cast<std::size_t>(row.firstStatement + c)];
                EXPECT_EQ(chart->GetCurveName(c), Strings::load(statement.curveString));
                EXPECT_EQ(chart->GetCurveColor(c),
                          QColor(statement.colour.red, statement.colour.green, statement.colour.blue));
                EXPECT_EQ(chart->IsFilled(c), row.fill == M::Fill::Beneath);
                EXPECT_EQ(chart->IsFillTransparent(c), row.fill == M::Fill::Beneath);
                EXPECT_EQ(chart->GetLineSize(c), !onOverview && p == M::PageIndex::PhysicalIo ? 2 : 1);
            }
        }
        // After two cycles the curves hold the samples, on the time axis.
        EXPECT_GE(graph(single, 0)->GetCurvePoints(0).size(), 2);
        grabToPng(monitor, QStringLiteral("oracle-monitor-page-%1").arg(p + 1));
    }
}

TEST_F(OracleMonitorWindowTest, AfterTwoCyclesTheCurvesCarryTheInstancesFigures) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(twoCycles(monitor->GetCollectorThread()));
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    overview->DeliverDatas();
    // The stand-in's instance: its three background sessions, the node's and the monitor's; the
    // shared pool's components stack up to its total, 182.19 MB.
    const QList<QPointF> idle = graph(overview, M::PageIndex::Sessions)->GetCurvePoints(0);
    ASSERT_GE(idle.size(), 2);
    EXPECT_EQ(idle.back().y(), 5.0);
    EXPECT_EQ(graph(overview, M::PageIndex::Sessions)->GetCurvePoints(2).back().y(), 3.0);
    EXPECT_NEAR(graph(overview, M::PageIndex::SharedPool)->GetCurvePoints(0).back().y(), 182.19, 1e-9);
    // Counters that did not move between the cycles: no block changes per second.
    EXPECT_EQ(graph(overview, M::PageIndex::LogicalIo)->GetCurvePoints(0).back().y(), 0.0);
    const QPointF range = graph(overview, 0)->GetXRangeShown();
    EXPECT_LE(range.x(), idle.front().x() + 1.0) << "the range starts at the oldest sample";
    // Each chart's curves are rescaled together: its value axis spans every curve.
    for (int g = 0; g < overview->GetChartCount(); ++g) {
        CXGraph* chart = graph(overview, g);
        const QPointF values = chart->GetYRangeShown();
        for (int c = 0; c < chart->GetCurveCount(); ++c)
            for (const QPointF& point : chart->GetCurvePoints(c))
                EXPECT_TRUE(values.x() <= point.y() && point.y() <= values.y()) << g << " " << c;
    }
    // Another tab and back: the page keeps its curves.
    page(monitor, 1);
    page(monitor, 0);
    EXPECT_EQ(graph(overview, M::PageIndex::Sessions)->GetCurvePoints(0), idle);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    grabToPng(monitor, QStringLiteral("oracle-monitor-overview-sampled"));
}

// The figures mean what their charts say: the buffer cache of the SGA is read under the name
// current releases give it, the library cache's curve on the Miss Rates page is the percentage of
// pins that reloaded (1,544 of 208,896 in the dictionary), and the row cache's curve is named for
// what it reads. The Event waits chart of the Overview shows its eight names whole.
TEST_F(OracleMonitorWindowTest, TheFiguresAreWhatTheirChartsSayAndTheEventNamesShowWhole) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(twoCycles(monitor->GetCollectorThread()));
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    overview->DeliverDatas();
    constexpr int BufferCache = 9 - 6;
    const QList<QPointF> buffers = graph(overview, M::PageIndex::SgaMemory)->GetCurvePoints(BufferCache);
    ASSERT_FALSE(buffers.isEmpty());
    EXPECT_GE(buffers.back().y(), 496.0) << "520,093,696 bytes of buffer_cache";
    CXGraph* misses = graph(overview, M::PageIndex::MissRates);
    const QList<QPointF> library = misses->GetCurvePoints(41 - 38);
    ASSERT_FALSE(library.isEmpty());
    EXPECT_NEAR(library.back().y(), 0.74, 1e-9);
    EXPECT_EQ(misses->GetCurveName(39 - 38), QStringLiteral("Dictionary cache"));

    monitor->resize(1000, 900);
    QTest::qWait(20);
    CXGraph* events = graph(overview, M::PageIndex::EventWaits);
    QStringList shown;
    QChart* plot = events->chart();
    for (const QGraphicsItem* item : plot->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            text != nullptr && text->isVisible() && plot->legend()->isAncestorOf(text) &&
            plot->rect().contains(plot->mapFromScene(text->sceneBoundingRect()).boundingRect()))
            shown << text->toPlainText();
    ASSERT_EQ(events->GetCurveCount(), 8);
    for (int c = 0; c < events->GetCurveCount(); ++c)
        EXPECT_TRUE(shown.contains(events->GetCurveName(c)))
            << qPrintable(events->GetCurveName(c)) << " among " << qPrintable(shown.join(u'|'));
    grabToPng(monitor, QStringLiteral("oracle-monitor-overview-legends"));
}

// The names of a legend as the chart shows them, where it shows them (in the chart's coordinates).
std::vector<ShownText> LegendTextsOf(QChart* plot) {
    std::vector<ShownText> texts;
    for (const QGraphicsItem* item : plot->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            text != nullptr && text->isVisible() && plot->legend()->isAncestorOf(text))
            texts.push_back(
                {text->toPlainText(), plot->mapFromScene(text->sceneBoundingRect()).boundingRect()});
    return texts;
}

// The Event waits chart of the Overview has more names than a row beneath it shows: beside its
// plot they stay whole, inside the chart, clear of the plot and of each other, in as many
// columns as its height asks. In a window too small for them beside the plot they go beneath it,
// as those of the other charts; the chart still takes its cell.
TEST_F(OracleMonitorWindowTest, TheEventNamesStayWholeBesideThePlotAtEveryWindowSize) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    CXGraph* events = graph(overview, M::PageIndex::EventWaits);
    QChart* plot = events->chart();
    QStringList names;
    for (int c = 0; c < events->GetCurveCount(); ++c)
        names << events->GetCurveName(c);
    names.sort();
    ASSERT_EQ(names.size(), 8);
    const struct {
        QSize size;
        bool beside;
    } cases[] = {{{1024, 768}, true},
                 {{800, 600}, true},
                 {{640, 480}, true},
                 {{480, 360}, false},
                 {{1000, 900}, true}};
    for (const auto& c : cases) {
        monitor->resize(c.size);
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        ASSERT_TRUE(QTest::qWaitFor([monitor, &c] { return monitor->size() == c.size; }));
        // The chart takes its cell, half the page it scrolls on, however narrow: its names do not
        // hold it wider.
        const QWidget* visible = overview->findChild<QScrollArea*>()->viewport();
        ASSERT_TRUE(QTest::qWaitFor([events, visible] { return events->width() == visible->width() / 2; }))
            << events->width() << " in " << visible->width();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(plot->legend()->isAttachedToChart(), !c.beside);
        const std::vector<ShownText> shown = LegendTextsOf(plot);
        if (c.beside) {
            QStringList shownNames;
            for (const ShownText& text : shown)
                shownNames << text.text;
            shownNames.sort();
            EXPECT_EQ(shownNames, names) << "every name once, whole";
        } else {
            EXPECT_EQ(plot->legend()->alignment(), Qt::AlignBottom);
        }
        const QRectF area = plot->plotArea();
        EXPECT_GT(area.width(), 0.0) << "the plot keeps room";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].text.isEmpty())
                continue;
            SCOPED_TRACE(qPrintable(shown[i].text));
            EXPECT_TRUE(plot->rect().contains(shown[i].where)) << "not cut by the chart's edge";
            EXPECT_FALSE(shown[i].where.intersects(area)) << "off the plot";
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(shown[i].where.intersects(shown[j].where))
                    << "over " << qPrintable(shown[j].text);
        }
        grabToPng(
            monitor,
            QStringLiteral("oracle-monitor-overview-events-%1x%2").arg(c.size.width()).arg(c.size.height()));
    }
}

// Ten charts share the Overview: at the sizes it is usually seen at, the time axis still has the
// room for its times and its title, neither cut to "...".
TEST_F(OracleMonitorWindowTest, TheOverviewsChartsShowTheirTimesAndTheTimeTitleInFull) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(twoCycles(monitor->GetCollectorThread()));
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    overview->DeliverDatas();
    for (const QSize size : {QSize(1000, 900), QSize(1280, 960)}) {
        monitor->resize(size);
        QTest::qWait(20);
        for (int g = 0; g < overview->GetChartCount(); ++g) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << ", chart " << g);
            QChart* plot = graph(overview, g)->chart();
            ExpectTimesBetweenPlotAndTitle(plot);
            QStringList shown;
            for (const ShownText& label : TimeLabelsOf(plot))
                shown << label.text;
            static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
            EXPECT_EQ(shown.size(), 5) << qPrintable(shown.join(u'|'));
            EXPECT_TRUE(std::all_of(shown.begin(), shown.end(),
                                    [](const QString& text) { return time.match(text).hasMatch(); }))
                << "every time whole: " << qPrintable(shown.join(u'|'));
        }
        grabToPng(monitor,
                  QStringLiteral("oracle-monitor-overview-%1x%2").arg(size.width()).arg(size.height()));
    }
}

// In a window the size the user gives it, a chart with its legend beside the plot has a narrow
// plot: its times never run into each other.
TEST_F(OracleMonitorWindowTest, TheTimesUnderANarrowPlotStayApart) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(twoCycles(monitor->GetCollectorThread()));
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    overview->DeliverDatas();
    for (const QSize size : {QSize(900, 600), QSize(700, 500), QSize(1000, 900)}) {
        monitor->resize(size);
        QCoreApplication::sendPostedEvents();
        for (int g = 0; g < overview->GetChartCount(); ++g) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << ", chart " << g);
            const std::vector<ShownText> labels = TimeLabelsOf(graph(overview, g)->chart());
            for (std::size_t i = 1; i < labels.size(); ++i)
                EXPECT_LE(labels[i - 1].where.right(), labels[i].where.left())
                    << qPrintable(labels[i - 1].text) << " runs into " << qPrintable(labels[i].text);
        }
        grabToPng(monitor, QStringLiteral("oracle-monitor-times-%1x%2").arg(size.width()).arg(size.height()));
    }
}

// A chart in date-time mode over 200 seconds of samples from 07:58:13, with the page's format.
class TimeChartTest : public OracleMonitorWindowTest {
protected:
    static constexpr double Second = 1.0 / 86400.0;
    const double start = OleDate::fromDateTime(QDateTime(QDate(2026, 12, 19), QTime(7, 58, 13)));
    std::unique_ptr<CXGraph> chart;
    CXGraph* graph = nullptr;

    void SetUp() override {
        OracleMonitorWindowTest::SetUp();
        chart = std::make_unique<CXGraph>();
        graph = chart.get();
        graph->resize(636, 177);
        graph->SetDateTimeMode(true, QStringLiteral("%H:%M:%S"));
        graph->SetXLabel(QStringLiteral("Time"));
        std::vector<double> pairs;
        for (int i = 0; i < 200; ++i) {
            pairs.push_back(start + i * Second);
            pairs.push_back(i % 7);
        }
        graph->SetData(0, pairs.data(), 200);
        graph->show();
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override {
        chart.reset();
        OracleMonitorWindowTest::TearDown();
    }
    std::vector<ShownText> times() {
        QCoreApplication::sendPostedEvents();
        return TimeLabelsOf(graph->chart());
    }
};

// The times stand under the grid lines, which divide the plot in four, and read the range shown
// as refreshes move it and the user pans, zooms and resets the zoom.
TEST_F(TimeChartTest, TheTimesStandUnderTheGridLinesAndReadTheRangeShown) {
    QChart* plot = graph->chart();
    const auto expectTimesOfRange = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<ShownText> labels = times();
        const QPointF range = graph->GetXRangeShown();
        const QRectF area = plot->plotArea();
        ASSERT_EQ(labels.size(), 5u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const double at = range.x() + double(i) * (range.y() - range.x()) / 4.0;
            EXPECT_EQ(labels[i].text,
                      QDateTime::fromMSecsSinceEpoch(qint64(at)).toString(QStringLiteral("HH:mm:ss")))
                << i;
            EXPECT_NEAR(labels[i].where.center().x(), area.left() + double(i) * area.width() / 4.0, 1.0) << i;
        }
        ExpectTimesBetweenPlotAndTitle(plot);
    };
    expectTimesOfRange("the data's extent");
    EXPECT_EQ(times().front().text, QStringLiteral("07:58:13"));
    EXPECT_EQ(times().back().text, QStringLiteral("08:01:32"));
    for (int refresh = 1; refresh <= 30; ++refresh)
        graph->SetXRange(start + refresh * Second, start + (199 + refresh) * Second, 100);
    expectTimesOfRange("thirty refreshes on");
    EXPECT_EQ(times().front().text, QStringLiteral("07:58:43"));
    int labelItems = 0;
    for (const QGraphicsItem* item : plot->scene()->items())
        labelItems += dynamic_cast<const QGraphicsSimpleTextItem*>(item) != nullptr ? 1 : 0;
    EXPECT_EQ(labelItems, 5) << "the refreshes reuse the labels";
    plot->scroll(-120, 0);
    expectTimesOfRange("panned");
    EXPECT_LT(times().front().text, QStringLiteral("07:58:43"));
    const QRectF area = plot->plotArea();
    plot->zoomIn(QRectF(area.left() + 100, area.top(), 200, area.height()));
    expectTimesOfRange("zoomed in");
    graph->OnCommand(ChartCommand::Reset);
    expectTimesOfRange("zoom reset");
    EXPECT_EQ(times().front().text, QStringLiteral("07:58:13"));
}

// Out of date-time mode the value axis shows its own numbers and no time is left; back in, the
// times return, under one axis title.
TEST_F(TimeChartTest, OutOfDateTimeModeTheValueAxisShowsItsNumbersAgain) {
    const auto titles = [this] {
        // The chart lets the items of an axis it no longer shows go on the next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int count = 0;
        for (const QGraphicsItem* item : graph->scene()->items())
            if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
                count += text->isVisible() && text->toPlainText() == QStringLiteral("Time") ? 1 : 0;
        return count;
    };
    graph->SetDateTimeMode(false, QStringLiteral("%H:%M:%S"));
    EXPECT_TRUE(times().empty());
    EXPECT_EQ(titles(), 1);
    const QPointF range = graph->GetXRangeShown();
    EXPECT_NEAR(range.x(), start, 1e-9) << "the dates as plain values";
    bool numbers = false;
    for (const QGraphicsItem* item : graph->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            text != nullptr && text->isVisible()) {
            bool isNumber = false;
            const double value = text->toPlainText().toDouble(&isNumber);
            numbers = numbers || (isNumber && range.x() <= value && value <= range.y());
        }
    EXPECT_TRUE(numbers) << "the value axis's own numbers";
    graph->SetDateTimeMode(true, QStringLiteral("%H:%M:%S"));
    EXPECT_EQ(times().size(), 5u);
    EXPECT_EQ(times().front().text, QStringLiteral("07:58:13"));
    EXPECT_EQ(titles(), 1);
    EXPECT_EQ(graph->GetXLabel(), QStringLiteral("Time"));
}

// Printing draws the chart's scene: the times are on the page where they are on the screen.
TEST_F(TimeChartTest, APrintedChartCarriesItsTimes) {
    const std::vector<ShownText> labels = times();
    ASSERT_EQ(labels.size(), 5u);
    QImage page(graph->size() * 2, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        graph->PrintGraph(painter, QRectF(page.rect()));
    }
    for (const ShownText& label : labels) {
        const QRect printed = QRectF(label.where.topLeft() * 2.0, label.where.size() * 2.0).toAlignedRect();
        int ink = 0;
        for (int y = printed.top(); y <= printed.bottom(); ++y)
            for (int x = printed.left(); x <= printed.right(); ++x)
                ink += page.rect().contains(x, y) && qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(ink, 20) << qPrintable(label.text);
    }
}

// Moving an axis recomputes every series drawn on it, and a series with points costs a stroke of
// its line: a refresh moves each axis of a chart once, and the chart's series never hold points,
// the graph drawing the curves itself.
TEST_F(OracleMonitorWindowTest, ARefreshMovesEachAxisOnceWhileTheCurvesAreEmpty) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(twoCycles(monitor->GetCollectorThread()));
    // The store stays as it is while the charts are looked at: the collector ends, logging off.
    monitor->GetCollectorThread()->Kill();
    ASSERT_TRUE(eventually([] { return !FakeOracle::isLoggedOn(1); }));
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    const auto curveLines = [](QChart* plot) {
        std::vector<QLineSeries*> lines;
        for (QAbstractSeries* series : plot->series()) {
            auto* area = qobject_cast<QAreaSeries*>(series);
            lines.push_back(area != nullptr ? area->upperSeries() : qobject_cast<QLineSeries*>(series));
        }
        return lines;
    };
    struct Moves {
        int x = 0, y = 0, withPoints = 0;
    };
    std::vector<Moves> moves(static_cast<std::size_t>(overview->GetChartCount()));
    for (int g = 0; g < overview->GetChartCount(); ++g) {
        QChart* plot = graph(overview, g)->chart();
        Moves& chartMoves = moves[static_cast<std::size_t>(g)];
        const auto moved = [plot, &chartMoves, curveLines](int& axisMoves) {
            ++axisMoves;
            for (QLineSeries* line : curveLines(plot))
                chartMoves.withPoints += line->count() > 0 ? 1 : 0;
        };
        // The axes the curves lie on.
        for (QAbstractAxis* axis : plot->series().front()->attachedAxes())
            QObject::connect(qobject_cast<QValueAxis*>(axis), &QValueAxis::rangeChanged, plot,
                             [&chartMoves, moved, axis] {
                                 moved(axis->orientation() == Qt::Horizontal ? chartMoves.x : chartMoves.y);
                             });
    }

    // From the placeholders to the samples: the time axis moves on every chart.
    overview->DeliverDatas();
    int samples = 0;
    {
        const auto lock = monitor->GetCollectorThread()->LockStore();
        samples = monitor->GetCollectorThread()->GetCountOfDatas();
    }
    for (int g = 0; g < overview->GetChartCount(); ++g) {
        const Moves& chartMoves = moves[static_cast<std::size_t>(g)];
        EXPECT_EQ(chartMoves.x, 1) << g;
        EXPECT_LE(chartMoves.y, 1) << g;
        EXPECT_EQ(chartMoves.withPoints, 0) << g;
        CXGraph* chart = graph(overview, g);
        const QPointF times = chart->GetXRangeShown();
        const QPointF values = chart->GetYRangeShown();
        for (int c = 0; c < chart->GetCurveCount(); ++c) {
            const QList<QPointF> points = chart->GetCurvePoints(c);
            ASSERT_EQ(points.size(), samples) << g << " " << c;
            EXPECT_NEAR(times.x(), points.front().x(), 1.0) << "the range starts at the oldest sample";
            EXPECT_GE(times.y(), points.back().x()) << "and ends now";
            for (const QPointF& point : points)
                EXPECT_TRUE(values.x() <= point.y() && point.y() <= values.y()) << g << " " << c;
        }
    }
    for (int g = 0; g < overview->GetChartCount(); ++g) {
        for (QLineSeries* line : curveLines(graph(overview, g)->chart()))
            EXPECT_EQ(line->count(), 0) << g;
    }
}

TEST_F(OracleMonitorWindowTest, ClosingWhileACycleRunsReturnsAndTheSessionLogsOffAfterIt) {
    FakeOracle::everySession()
        .on(M::statements()[0].text)
        .columns({{"VALUE", FakeOracle::Type::Number, 22}})
        .rows({{"1"}})
        .delayExecute(1500);
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_EQ(FakeOracle::sessionCount(), 2) << "the monitor's own session";
    ASSERT_TRUE(eventually([] { return !FakeOracle::executed(1).empty(); }));
    delete monitor;
    EXPECT_TRUE(FakeOracle::isLoggedOn(1)) << "the cycle still runs";
    EXPECT_TRUE(eventually([] { return !FakeOracle::isLoggedOn(1); }));
    EXPECT_TRUE(FakeOracle::isLoggedOn(0)) << "the node's own session stays";
}

TEST_F(OracleMonitorWindowTest, PrintingTheOverviewPrintsItsFirstChartOnOnePage) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("monitor.pdf")));
    overview->PrintFirstChart(printer);

    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r") + content.count("/Type /Page "),
              1);
}

// The right-click menu's command goes to the chart it was shown for, which carries it out.
TEST_F(OracleMonitorWindowTest, TheChartMenuZoomsPansAndMarksTheChartItCameFrom) {
    AOracleDatabaseMonitorChildFrame* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(twoCycles(monitor->GetCollectorThread()));
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    overview->DeliverDatas();
    CXGraph* chart = graph(overview, 1);
    auto choose = [&](const QString& entry) {
        QTimer::singleShot(50, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == entry)
                    action->trigger();
            menu->close();
        });
        overview->ShowChartMenu(chart, chart->mapToGlobal(chart->rect().center()));
    };
    choose(QStringLiteral("Zoom"));
    EXPECT_EQ(chart->GetMode(), CXGraph::Mode::Zoom);
    EXPECT_EQ(chart->rubberBand(), QChartView::RectangleRubberBand);
    EXPECT_EQ(graph(overview, 0)->GetMode(), CXGraph::Mode::Select) << "the other charts keep theirs";

    choose(QStringLiteral("Pan"));
    const QPointF before = chart->GetXRangeShown();
    const QPoint middle = chart->rect().center();
    QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseMove(chart->viewport(), middle + QPoint(-60, 0));
    QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, middle + QPoint(-60, 0));
    EXPECT_GT(chart->GetXRangeShown().x(), before.x()) << "dragged left: later times come in";

    choose(QStringLiteral("Reset"));
    choose(QStringLiteral("Cursor"));
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, middle);
    EXPECT_TRUE(chart->GetCursorText().contains(QStringLiteral("Idle")))
        << qPrintable(chart->GetCursorText());

    choose(QStringLiteral("Insert label"));
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(chart->GetLabels().size(), 1);
    grabToPng(monitor, QStringLiteral("oracle-monitor-chart-commands"));
}

// The Tools command, as a user reaches it with the connection node selected.
class OracleMonitorCommandTest : public OracleMonitorWindowTest {
protected:
    // The command, and the answer of its rights check, which goes to the server on the worker.
    bool runCommand() {
        // As the Oracle connection node does when it gets the focus.
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::DatabaseMonitor, true);
        const bool given = execute(CommandId::DatabaseMonitor);
        return settled() && given;
    }
    int openMonitors() const {
        int count = 0;
        for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList())
            count += qobject_cast<AOracleDatabaseMonitorChildFrame*>(open) != nullptr ? 1 : 0;
        return count;
    }
    static bool describedSgaCheck(int session) {
        const std::vector<std::string> described = FakeOracle::described(session);
        return std::find(described.begin(), described.end(), "SELECT 1 FROM V$SGASTAT WHERE ROWNUM < 2") !=
               described.end();
    }
};

// However small the window, no chart lies over another or is cut below what it draws in: the page
// scrolls to the charts that do not fit, and shows them all at once when they do.
TEST_F(OracleMonitorCommandTest, TheChartsNeverOverlapAndThePageScrollsToThoseThatDoNotFit) {
    ASSERT_TRUE(runCommand());
    auto* monitor = qobject_cast<AOracleDatabaseMonitorChildFrame*>(activeWindow());
    ASSERT_NE(monitor, nullptr);
    const struct {
        const char* name;
        QSize frameSize;
        QSize monitorSize; // empty: maximised in the main window
        bool overviewScrolls;
    } cases[] = {
        {"maximised in 640 x 480", {640, 480}, {}, true},
        {"400 x 300", {1280, 960}, {400, 300}, true},
        {"1000 x 900", {1280, 960}, {1000, 900}, false},
        {"maximised in 1280 x 960", {1280, 960}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->showNormal();
        frame->resize(c.frameSize);
        if (c.monitorSize.isEmpty()) {
            monitor->showMaximized();
        } else {
            monitor->showNormal();
            monitor->resize(c.monitorSize);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QSize expected =
                c.monitorSize.isEmpty() ? frame->GetMdiArea()->viewport()->size() : c.monitorSize;
            return frame->size() == c.frameSize && monitor->size() == expected;
        }));
        for (int tab : {0, 1}) {
            AOracleDatabaseMonitorPage* shown = page(monitor, tab);
            ASSERT_NE(shown, nullptr);
            auto* scroll = shown->findChild<QScrollArea*>();
            ASSERT_NE(scroll, nullptr);
            QWidget* sheet = scroll->widget();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return shown->isVisible() && scroll->size() == shown->size(); }));
            QCoreApplication::sendPostedEvents();
            std::vector<QRect> cells;
            for (int g = 0; g < shown->GetChartCount(); ++g) {
                CXGraph* chart = graph(shown, g);
                SCOPED_TRACE(testing::Message() << "page " << tab << ", chart " << g);
                const QRect cell = chart->geometry();
                EXPECT_GE(cell.height(), chart->LeastSize().height()) << "drawn whole";
                EXPECT_GE(cell.width(), chart->LeastSize().width()) << "drawn whole";
                EXPECT_TRUE(sheet->rect().contains(cell)) << "on the page";
                for (const QRect& other : cells)
                    EXPECT_FALSE(cell.intersects(other)) << "over another chart";
                cells.push_back(cell);
            }
            // The scroll bars reach the last chart's edge; charts that fit share the page whole.
            const QSize visible = scroll->viewport()->size();
            const int down = scroll->verticalScrollBar()->maximum();
            EXPECT_EQ(down, std::max(0, sheet->height() - visible.height()));
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(),
                      std::max(0, sheet->width() - visible.width()));
            if (tab == 0)
                EXPECT_EQ(down > 0, c.overviewScrolls);
            if (down == 0 && scroll->horizontalScrollBar()->maximum() == 0)
                EXPECT_EQ(sheet->size(), shown->size());
        }
        monitor->GetTabCtrl()->setCurrentIndex(0);
        grabToPng(
            frame,
            QStringLiteral("oracle-monitor-small-%1").arg(QString::fromLatin1(c.name).replace(u' ', u'-')));
    }
}

TEST_F(OracleMonitorCommandTest, ADbaSessionOpensTheMonitorOnItsOwnSession) {
    EXPECT_TRUE(runCommand());
    EXPECT_TRUE(describedSgaCheck(0)) << "the rights check runs on the node's session";
    EXPECT_EQ(openMonitors(), 1);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(FakeOracle::sessionCount(), 2);
}

TEST_F(OracleMonitorCommandTest, ASessionWithoutTheRightsGetsTheBoxAndNoWindow) {
    logOn(QStringLiteral("hr"), QStringLiteral("hr"));
    const int sessions = FakeOracle::sessionCount();
    runCommand();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, Strings::load(M::MonitorStringId::NotAccessible));
    EXPECT_EQ(boxes->boxes()[0].caption, QStringLiteral("KorvaneSQL Error"));
    EXPECT_EQ(openMonitors(), 0);
    EXPECT_EQ(FakeOracle::sessionCount(), sessions) << "no monitor session logged on";
    EXPECT_TRUE(output().contains(QStringLiteral("ORA-00942: table or view does not exist")))
        << "the server's reason: " << qPrintable(output());
}

// The rights check waits for the server on the node's worker: the window answers meanwhile and
// the monitor opens once the server has answered.
TEST_F(OracleMonitorCommandTest, TheRightsCheckWaitsForTheServerOffTheWindowsThread) {
    FakeOracle::everySession()
        .on("SELECT 1 FROM V$SGASTAT WHERE ROWNUM < 2")
        .columns({{"1", FakeOracle::Type::Number}})
        .delayDescribe(500);
    static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::DatabaseMonitor, true);
    Heartbeat heartbeat;
    ASSERT_TRUE(execute(CommandId::DatabaseMonitor));
    EXPECT_EQ(openMonitors(), 0) << "given before the server answered";
    ASSERT_TRUE(eventually([this] { return openMonitors() == 1; }));
    EXPECT_GE(heartbeat.Beats(), 10) << "the window's thread beat while the server held the check";
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleMonitorCommandTest, ANodeWithoutConnectionOpensNothingQuietly) {
    root->SetConnection(nullptr, &user, nullptr, &database, nullptr, nullptr);
    runCommand();
    EXPECT_EQ(boxes->count(), 0);
    EXPECT_EQ(openMonitors(), 0);
    EXPECT_FALSE(describedSgaCheck(0));
}

TEST_F(OracleMonitorCommandTest, ARefusedMonitorSessionSaysSoOnceAndTheWindowKeepsItsPlaceholders) {
    FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
    runCommand();
    ASSERT_EQ(openMonitors(), 1);
    EXPECT_EQ(boxes->count(), 1) << qPrintable(boxes->texts().join(u'\n'));
    auto* monitor = qobject_cast<AOracleDatabaseMonitorChildFrame*>(activeWindow());
    ASSERT_NE(monitor, nullptr);
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(graph(overview, 1)->GetCurvePoints(0).size(), 2) << "the placeholders of the first refresh";
    QTest::qWait(50);
    EXPECT_EQ(boxes->count(), 1) << "the collector's cycles say nothing more";
}

// Without the chart module the pages have no charts: the window opens and its pages take the
// collector's samples all the same.
TEST_F(OracleMonitorCommandTest, WithoutTheChartModuleTheMonitorOpensWithNoCharts) {
    ChartModule::UseMaker([](QWidget*) -> Chart* { return nullptr; });
    EXPECT_TRUE(runCommand());
    ASSERT_EQ(openMonitors(), 1);
    auto* monitor = qobject_cast<AOracleDatabaseMonitorChildFrame*>(activeWindow());
    ASSERT_NE(monitor, nullptr);
    AOracleDatabaseMonitorPage* overview = page(monitor, 0);
    AOracleDatabaseMonitorPage* single = page(monitor, 1);
    ASSERT_NE(overview, nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(overview->GetChartCount(), 0);
    overview->DeliverDatas();
    ASSERT_TRUE(twoCycles(monitor->GetCollectorThread()));
    overview->DeliverDatas();
    single->DeliverDatas();
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

} // namespace
