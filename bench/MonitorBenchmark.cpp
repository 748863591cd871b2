// The database monitor's Overview, offscreen in a 1280 x 960 window: ten charts with the 42
// curves of 199 samples each, refreshed once a second while the collector samples the 42
// statements on its worker against the Oracle client stand-in, each statement answering after
// 5 ms (a cycle of about 210 ms), every second. Per refresh the cost from handing the samples to
// the charts to the end of the page's synchronous repaint; over the run the longest stall of the
// user-interface thread (the largest gap of a 1 ms heartbeat). The same run again with the
// collector stopped, and the baseline: the same curves from the same store drawn by a plain
// widget with drawPolyline and drawPolygon into the same ten cells, refreshed by the same loop.
// The first refresh after the placeholders lays the charts out anew, once; it is measured on its
// own before the runs, so that the stalls of the runs with and without sampling compare alike.
//
// Usage: monitor_benchmark [refreshes], 60 by default.

#include "BenchFigure.h"
#include "DBUtilities/OracleMonitorTable.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorPage.h"
#include "FakeOracleClient.h"
#include "OffscreenBench.h"
#include "OracleBenchLogin.h"
#include "Thread/UIThreadOracleDataCollector.h"
#include "TreeBenchTiming.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

namespace M = OracleMonitor;
using Collector = AUIThreadOracleDataCollector;

constexpr int FilledCycles = Collector::MaxSamples - 1;
constexpr int SampledCycles = 120; // more than a run samples; the last answer repeats after them
constexpr unsigned DelayMs = 5;
const QSize WindowSize(1280, 960);

// Each statement answers the cycles that fill the store at once, then the sampled cycles after
// the delay. Counters grow at a rate of their own, the other values wander.
void ScriptStatements() {
    for (int s = 0; s < M::StatementCount; ++s) {
        const M::Statement& statement = M::statements()[static_cast<std::size_t>(s)];
        for (int cycle = 0; cycle < FilledCycles + SampledCycles; ++cycle) {
            const double value = statement.rate ? cycle * (100.0 + 37.0 * s) + (cycle * cycle % 17) * 20.0
                                                : 50.0 + 40.0 * std::sin(cycle / (3.0 + s % 7)) + s;
            FakeOracle::Answer& answer = FakeOracle::everySession()
                                             .on(statement.text)
                                             .columns({{"VALUE", FakeOracle::Type::Number}})
                                             .rows({{std::to_string(value)}});
            if (cycle >= FilledCycles)
                answer.delayExecute(DelayMs);
        }
    }
}

// Runs the loop of refreshes, one a second, turning the event loop in between; the cost of
// every refresh and the longest the user-interface thread went without its heartbeat.
struct Run {
    std::vector<double> costs;
    double longestStallMs = 0;
    // The most time the thread spent on the CPU between two beats: the stall its own work makes,
    // apart from the time a loaded machine did not run it.
    double busiestStallMs = 0;
};

Run Refreshes(int count, const std::function<void()>& refresh) {
    Run run;
    QElapsedTimer clock;
    qint64 lastBeat = 0;
    qint64 longest = 0;
    qint64 lastCpu = TreeBench::ThreadCpuNs();
    qint64 busiest = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 cpu = TreeBench::ThreadCpuNs();
        longest = std::max(longest, now - lastBeat);
        busiest = std::max(busiest, cpu - lastCpu);
        lastBeat = now;
        lastCpu = cpu;
    });
    clock.start();
    heartbeat.start();
    for (int step = 1; step <= count; ++step) {
        QEventLoop wait;
        QTimer::singleShot(std::max<qint64>(0, step * 1000 - clock.elapsed()), Qt::PreciseTimer, &wait,
                           &QEventLoop::quit);
        wait.exec();
        const qint64 start = clock.nsecsElapsed();
        refresh();
        run.costs.push_back(double(clock.nsecsElapsed() - start) / 1e6);
    }
    longest = std::max(longest, clock.nsecsElapsed() - lastBeat);
    run.longestStallMs = double(longest) / 1e6;
    run.busiestStallMs = double(std::max(busiest, TreeBench::ThreadCpuNs() - lastCpu)) / 1e6;
    return run;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0
                          : values[std::min(values.size() - 1, std::size_t(double(values.size()) * share))];
}

// The least a chart page can do: the same curves from the same store, scaled into the same ten
// cells, filled where the page fills, drawn with QPainter alone.
class PlainCurves : public QWidget {
public:
    explicit PlainCurves(const Collector& collector) : m_collector(collector), m_curves(M::StatementCount) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Copies the samples under the store's lock and scales them into the cells.
    void Deliver() {
        std::vector<std::vector<Collector::Sample>> samples(M::StatementCount);
        {
            const auto lock = m_collector.LockStore();
            const int count = m_collector.GetCountOfDatas();
            for (int s = 0; s < M::StatementCount; ++s)
                samples[static_cast<std::size_t>(s)].assign(m_collector.GetDatas(s),
                                                            m_collector.GetDatas(s) + count);
        }
        m_curves.assign(M::StatementCount, {});
        for (int p = 0; p < M::PageCount; ++p) {
            const M::Page& page = M::pages()[static_cast<std::size_t>(p)];
            const QRectF cell = Cell(p).adjusted(40, 30, -10, -30);
            double low = 0, high = 1, first = 0, last = 1;
            for (int c = 0; c < page.curveCount; ++c) {
                for (const Collector::Sample& sample :
                     samples[static_cast<std::size_t>(page.firstStatement + c)]) {
                    high = std::max(high, sample.value);
                    low = std::min(low, sample.value);
                }
            }
            const auto& times = samples[static_cast<std::size_t>(page.firstStatement)];
            if (!times.empty()) {
                first = times.front().time;
                last = std::max(times.back().time, first + 1e-9);
            }
            for (int c = 0; c < page.curveCount; ++c) {
                QPolygonF& curve = m_curves[static_cast<std::size_t>(page.firstStatement + c)];
                for (const Collector::Sample& sample :
                     samples[static_cast<std::size_t>(page.firstStatement + c)])
                    curve.append(
                        QPointF(cell.left() + (sample.time - first) / (last - first) * cell.width(),
                                cell.bottom() - (sample.value - low) / (high - low) * cell.height()));
            }
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        for (int p = 0; p < M::PageCount; ++p) {
            const M::Page& page = M::pages()[static_cast<std::size_t>(p)];
            const QRectF cell = Cell(p).adjusted(40, 30, -10, -30);
            painter.setPen(Qt::black);
            painter.drawRect(cell);
            for (int c = 0; c < page.curveCount; ++c) {
                const M::Statement& statement =
                    M::statements()[static_cast<std::size_t>(page.firstStatement + c)];
                const QColor colour(statement.colour.red, statement.colour.green, statement.colour.blue);
                const QPolygonF& curve = m_curves[static_cast<std::size_t>(page.firstStatement + c)];
                if (curve.isEmpty())
                    continue;
                if (page.fill == M::Fill::Beneath) {
                    QPolygonF area = curve;
                    area << QPointF(curve.back().x(), cell.bottom())
                         << QPointF(curve.front().x(), cell.bottom());
                    QColor fill = colour;
                    fill.setAlpha(128);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(fill);
                    painter.drawPolygon(area);
                    painter.setBrush(Qt::NoBrush);
                }
                painter.setPen(colour);
                painter.drawPolyline(curve);
            }
        }
    }

private:
    // Two cells a row, five rows, as the Overview lays out its charts.
    QRectF Cell(int p) const {
        const double w = width() / 2.0, h = height() / 5.0;
        return QRectF((p % 2) * w, (p / 2) * h, w, h);
    }

    const Collector& m_collector;
    std::vector<QPolygonF> m_curves;
};

void Report(const char* what, const Run& run, double baselineMedian, const Run& baseline) {
    const double median = TreeBench::Median(run.costs), p95 = Percentile(run.costs, 0.95);
    std::printf(
        "%s: refresh median %.2f ms = %.2f x baseline (target <= 4), 95th percentile %.2f ms = %.2f x "
        "(target <= 6), largest %.2f ms; longest stall %.2f ms = %.2f x baseline (target <= 2), on the "
        "CPU %.2f ms = %.2f x\n",
        what, median, median / baselineMedian, p95, p95 / baselineMedian,
        *std::max_element(run.costs.begin(), run.costs.end()), run.longestStallMs,
        run.longestStallMs / baseline.longestStallMs, run.busiestStallMs,
        run.busiestStallMs / baseline.busiestStallMs);
    const std::string path = std::string("monitor ") + what;
    BenchFigure::Ratio(path + " refresh median", median, baselineMedian, 4);
    BenchFigure::Ratio(path + " refresh 95th percentile", p95, baselineMedian, 6);
    BenchFigure::Ratio(path + " stall", run.longestStallMs, baseline.longestStallMs, 2);
}

QString CpuName() {
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("model name"))
            return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
    }
    return QString();
}

int Benchmark(int refreshes) {
    const FakeOracle::Scope fake;
    ScriptStatements();
    OracleBenchLogin login;
    if (!login.LogOn()) {
        std::printf("oracle: no logon\n");
        return 1;
    }

    QMdiArea area;
    area.resize(WindowSize + QSize(40, 40));
    area.show();
    auto* frame = new AOracleDatabaseMonitorChildFrame;
    if (!frame->OnCreateClient())
        return 1;
    area.addSubWindow(frame);
    frame->resize(WindowSize);
    frame->show();
    ATabFrm::RunInitialUpdate(frame->GetViewAt(0));
    auto* overview = dynamic_cast<AOracleDatabaseMonitorPage*>(frame->GetViewAt(0));
    Collector* collector = frame->GetCollectorThread();
    if (overview == nullptr || collector == nullptr)
        return 1;
    // The benchmark's loop refreshes the page, not the page's own timer.
    overview->AGraficView::InitializeGraph(3600, overview->GetChartCount());

    // The store is filled by cycles without waiting; then the collector samples every second.
    collector->SetCollectionInterval(0);
    for (bool full = false; !full; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        QCoreApplication::processEvents();
        const auto lock = collector->LockStore();
        full = collector->GetCountOfDatas() >= FilledCycles;
    }
    collector->SetCollectionInterval(1);
    std::printf("Qt %s, %s, %u hardware threads; Overview %d x %d in a %d x %d window, %d refreshes\n",
                qVersion(), qPrintable(CpuName()), std::thread::hardware_concurrency(), overview->width(),
                overview->height(), WindowSize.width(), WindowSize.height(), refreshes);

    const auto refreshPage = [overview] {
        overview->DeliverDatas();
        // The charts' layouts and their scenes' changes come as posted events: the repaint
        // after them draws what the samples say.
        QCoreApplication::sendPostedEvents();
        overview->repaint();
    };
    QElapsedTimer first;
    first.start();
    refreshPage();
    const double firstMs = double(first.nsecsElapsed()) / 1e6;
    const Run sampling = Refreshes(refreshes, refreshPage);
    collector->Kill();
    const Run stopped = Refreshes(refreshes, refreshPage);

    PlainCurves plain(*collector);
    plain.resize(overview->size());
    plain.show();
    const Run baseline = Refreshes(refreshes, [&plain] {
        plain.Deliver();
        QCoreApplication::sendPostedEvents();
        plain.repaint();
    });
    const double baselineMedian = TreeBench::Median(baseline.costs);
    std::printf(
        "baseline: refresh median %.2f ms, 95th percentile %.2f ms; longest stall %.2f ms, on the CPU "
        "%.2f ms\n",
        baselineMedian, Percentile(baseline.costs, 0.95), baseline.longestStallMs, baseline.busiestStallMs);
    std::printf("Overview's first refresh after the placeholders: %.2f ms = %.2f x baseline\n", firstMs,
                firstMs / baselineMedian);
    Report("Overview while sampling", sampling, baselineMedian, baseline);
    Report("Overview, collector stopped", stopped, baselineMedian, baseline);
    std::printf("stall while sampling / stall with the collector stopped: %.2f (target 0.8 to 1.2), on the "
                "CPU %.2f\n",
                sampling.longestStallMs / stopped.longestStallMs,
                sampling.busiestStallMs / stopped.busiestStallMs);
    delete frame;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int refreshes = argc > 1 ? std::max(2, std::atoi(argv[1])) : 60;
    return RunOffscreen(argc, argv, [refreshes] { return Benchmark(refreshes); });
}
