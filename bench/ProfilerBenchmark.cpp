// The line profiler's timings: 1,000,000 reports over 10,000 distinct unit lines, filed by
// ProfilerEntries::RegisterProfiler, against a plain std::unordered_map update loop keyed by the
// same texts in the same run. Target: at most 3 times the baseline.
//
//   build/ci/bench/profiler_benchmark [--benchmark_repetitions=5]

#include "Shell/ProfilerEntries.h"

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

// The baseline: the same texts as one key, a total and a count per line.
void BM_PlainMapUpdate(benchmark::State& state) {
    const std::vector<Report>& all = reports();
    qint64 now = 0;
    for (auto _ : state) {
        struct Figures {
            qint64 total = 0;
            qint64 hits = 0;
        };
        std::unordered_map<QString, Figures> figures;
        qint64 base = ++now;
        for (const Report& r : all) {
            const qint64 at = ++now;
            Figures& f =
                figures[r.owner + u'.' + r.name + u',' + r.nameSpace + u'-' + QString::number(r.line)];
            f.total += at - base;
            ++f.hits;
            base = at;
        }
        benchmark::DoNotOptimize(figures.size());
    }
}
BENCHMARK(BM_PlainMapUpdate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
