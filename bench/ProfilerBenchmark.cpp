// The line profiler's timings: 1,000,000 reports over 10,000 distinct unit lines, filed by
// ProfilerEntries::RegisterProfiler, against a plain std::unordered_map update loop keyed by the
// same four parts in the same run. Target: at most 3 times the baseline.
//
//   build/ci/bench/profiler_benchmark [--benchmark_repetitions=5]

#include "BenchFigure.h"
#include "MedianReporter.h"
#include "Shell/ProfilerEntries.h"

#include <QHashFunctions>
#include <QString>
#include <benchmark/benchmark.h>
#include <unordered_map>
#include <vector>

namespace {

constexpr int Reports = 1000000;
constexpr int Units = 100;
constexpr int LinesPerUnit = 100;

struct Report {
    QString owner;
    QString name;
    QString nameSpace;
    int line;
};

// Lines visited round and round, unit by unit, as a loop over many units runs them.
const std::vector<Report>& reports() {
    static const std::vector<Report> all = [] {
        std::vector<Report> made;
        made.reserve(Reports);
        for (int i = 0; i < Reports; ++i) {
            const int unit = (i / LinesPerUnit) % Units;
            made.push_back({QStringLiteral("OWNER_%1").arg(unit % 7), QStringLiteral("UNIT_%1").arg(unit),
                            QString::number(1 + unit % 2), 1 + i % LinesPerUnit});
        }
        return made;
    }();
    return all;
}

void BM_RegisterProfiler(benchmark::State& state) {
    const std::vector<Report>& all = reports();
    qint64 now = 0;
    for (auto _ : state) {
        ProfilerEntries entries([&now] { return ++now; }, [] { return true; });
        entries.ClearProfiler();
        for (const Report& r : all) {
            entries.RegisterProfiler(r.owner, r.name, r.nameSpace, r.line);
        }
        benchmark::DoNotOptimize(entries.GetRecords().size());
    }
}
BENCHMARK(BM_RegisterProfiler)->Unit(benchmark::kMillisecond);

// The baseline: the least the work needs, the line found by its four parts as they come (no key
// text built), with a total and a count per line.
struct LineKey {
    QString owner;
    QString name;
    QString nameSpace;
    int line;
    bool operator==(const LineKey&) const = default;
};

struct LineKeyHash {
    std::size_t operator()(const LineKey& key) const {
        return qHashMulti(0, key.owner, key.name, key.nameSpace, key.line);
    }
};

void BM_PlainMapUpdate(benchmark::State& state) {
    const std::vector<Report>& all = reports();
    qint64 now = 0;
    for (auto _ : state) {
        struct Figures {
            qint64 total = 0;
            qint64 hits = 0;
        };
        std::unordered_map<LineKey, Figures, LineKeyHash> figures;
        qint64 base = ++now;
        for (const Report& r : all) {
            const qint64 at = ++now;
            Figures& f = figures[LineKey{r.owner, r.name, r.nameSpace, r.line}];
            f.total += at - base;
            ++f.hits;
            base = at;
        }
        benchmark::DoNotOptimize(figures.size());
    }
}
BENCHMARK(BM_PlainMapUpdate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchFigure::Ratio("profiler reports filed vs a plain map update", reporter.Median("BM_RegisterProfiler"),
                       reporter.Median("BM_PlainMapUpdate"), 3);
    benchmark::Shutdown();
    return 0;
}
