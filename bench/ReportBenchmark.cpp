// The report control of the list windows against a plain Qt list: 10,000 rows of 10 columns
// inserted at the top with redraw off (as the session, process and lock windows fill), then
// sorted by a text and by a numeric column, and the same with 1,000 opened rows of 3 child rows
// each. The baseline appends the same rows to a QStandardItemModel under a QTreeView and sorts
// with sortByColumn. Memory is the growth of the heap in use while the rows are filled.
//
//   build/ci/bench/report_benchmark [--benchmark_repetitions=5]

#include "BenchFigure.h"
#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "MedianReporter.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int Rows = 10000;
constexpr int Columns = 10;
constexpr int OpenedRows = 1000;
constexpr int ChildrenPerRow = 3;

// The heap in use, so that memory freed by an earlier benchmark does not hide a later one's.
long heapInUseKb() {
    return long(mallinfo2().uordblks / 1024);
}

QString cellText(int row, int column) {
    // Column 1 holds numbers; the others texts of a few words.
    if (column == 1)
        return QString::number((row * 7919) % 100003);
    return QStringLiteral("text %1 of column %2").arg((row * 31 + column * 17) % 9973).arg(column);
}

// A host whose opened rows each get three child rows.
class Host : public ReportRowHost {
public:
    explicit Host(CReportCtrl& report) : m_report(report) {}
    int OpenRow(int row) override {
        for (int i = 0; i < ChildrenPerRow; ++i) {
            ReportItem child;
            child.mask = ReportItem::Text | ReportItem::State;
            child.item = row + 1;
            child.state = CReportCtrl::ChildState;
            child.text = QStringLiteral("child %1").arg(i);
            m_report.InsertItem(child);
        }
        return ChildrenPerRow;
    }
    void CloseRow(int) override {}

private:
    CReportCtrl& m_report;
};

void fillReport(CReportCtrl& report, bool opened) {
    report.SetRedraw(false);
    for (int row = 0; row < Rows; ++row) {
        ReportItem item;
        item.mask = ReportItem::Text | ReportItem::Image | ReportItem::Data;
        item.item = 0;
        item.text = cellText(row, 0);
        item.image = opened && row % (Rows / OpenedRows) == 0 ? CReportCtrl::OpenedImage : 0;
        item.data = quintptr(row);
        report.InsertItem(item);
        for (int column = 1; column < Columns; ++column) {
            ReportItem cell;
            cell.mask = ReportItem::Text;
            cell.item = 0;
            cell.subItem = column;
            cell.text = cellText(row, column);
            report.SetItem(cell);
        }
    }
    report.SetRedraw(true);
}

std::unique_ptr<CReportCtrl> makeReport() {
    auto report = std::make_unique<CReportCtrl>();
    for (int c = 0; c < Columns; ++c) {
        report->DefineSubItem(c, QStringLiteral("Column %1").arg(c), 80,
                              c == 0 ? CReportCtrl::TextColumnFormat | 0x0800
                                     : CReportCtrl::TextColumnFormat);
        report->ActivateSubItem(c, c);
    }
    report->resize(800, 600);
    report->show();
    return report;
}

void fillBaseline(QStandardItemModel& model) {
    for (int row = 0; row < Rows; ++row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < Columns; ++column) {
            auto* item = new QStandardItem;
            if (column == 1)
                item->setData(cellText(row, column).toInt(), Qt::DisplayRole);
            else
                item->setText(cellText(row, column));
            items << item;
        }
        model.appendRow(items);
    }
}

void processEvents() {
    QCoreApplication::processEvents();
}

void BM_ReportFill(benchmark::State& state) {
    long growth = 0;
    for (auto _ : state) {
        auto report = makeReport();
        processEvents();
        const long before = heapInUseKb();
        fillReport(*report, false);
        processEvents();
        growth = std::max(growth, heapInUseKb() - before);
        benchmark::DoNotOptimize(report->GetItemCount());
    }
    state.counters["memory_kb"] = double(growth);
}

void BM_BaselineFill(benchmark::State& state) {
    long growth = 0;
    for (auto _ : state) {
        QTreeView view;
        auto model = std::make_unique<QStandardItemModel>(0, Columns);
        view.setModel(model.get());
        view.resize(800, 600);
        view.show();
        processEvents();
        const long before = heapInUseKb();
        fillBaseline(*model);
        processEvents();
        growth = std::max(growth, heapInUseKb() - before);
        benchmark::DoNotOptimize(model->rowCount());
    }
    state.counters["memory_kb"] = double(growth);
}

void BM_ReportSort(benchmark::State& state) {
    const int column = int(state.range(0));
    const bool opened = state.range(1) != 0;
    auto report = makeReport();
    Host host(*report);
    report->SetHost(&host);
    fillReport(*report, opened);
    if (opened)
        report->Sort(0, Qt::AscendingOrder); // opens the rows once
    processEvents();
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        report->Sort(column, order);
        processEvents();
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    state.counters["rows"] = double(report->GetItemCount());
}

void BM_BaselineSort(benchmark::State& state) {
    const int column = int(state.range(0));
    QTreeView view;
    QStandardItemModel model(0, Columns);
    view.setModel(&model);
    view.resize(800, 600);
    view.show();
    fillBaseline(model);
    processEvents();
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        view.sortByColumn(column, order);
        processEvents();
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}

BENCHMARK(BM_BaselineFill)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReportFill)->Unit(benchmark::kMillisecond)->Iterations(5);
// Column 0 sorts texts, column 1 numbers; the second argument opens 1,000 rows of 3 children.
BENCHMARK(BM_BaselineSort)->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReportSort)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Targets: fill and sort within 1.5 times the baseline's time, memory within 2 times.
    BenchFigure::Ratio("report fill of 10,000 rows at the top", reporter.Median("BM_ReportFill"),
                       reporter.Median("BM_BaselineFill"), 1.5);
    BenchFigure::Ratio("report fill, memory", reporter.Counter("BM_ReportFill", "memory_kb"),
                       reporter.Counter("BM_BaselineFill", "memory_kb"), 2);
    for (const char* column : {"0", "1"}) {
        for (const char* opened : {"0", "1"}) {
            const std::string report = std::string("BM_ReportSort/") + column + "/" + opened;
            BenchFigure::Ratio(std::string("report sort by column ") + column +
                                   (opened[0] == '1' ? ", 1,000 rows opened" : ""),
                               reporter.Median(report),
                               reporter.Median(std::string("BM_BaselineSort/") + column + "/0"), 1.5);
        }
    }
    benchmark::Shutdown();
    return 0;
}
