// Opens project files of 2,500 to 20,000 user folders (in groups of 100 under folders of the
// first level) in the work bar of a main frame, as File Open does, and prints the time of each
// size and the ratio of the 20,000-node load to the 10,000-node load, which a load in linear time
// keeps near 2.
//
//   QT_QPA_PLATFORM=offscreen build/ci/bench/project_load_benchmark

#include "BenchFigure.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Shell/CMainFrame.h"
#include "Tree/CWorkBar.h"
#include "Tree/ProjectFileOutput.h"
#include "platform/AppContext.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace F = ProjectFileFormat;

namespace {

constexpr int GroupSize = 100;

// A project of the given number of folders: one first-level folder per group of 100, the rest
// below it. Every folder is expanded, as a user leaves an opened tree.
QString WriteProject(const QString& folder, int nodes) {
    ProjectFileOutput output(QStringLiteral("benchmark"));
    for (int i = 0; i < nodes; ++i) {
        F::Entry entry;
        entry.record.level = i % GroupSize == 0 ? 1 : 2;
        entry.record.expanded = true;
        entry.record.identity = QString::number(i + 1);
        entry.record.total = nodes + 1;
        entry.record.itemText = QStringLiteral("Folder %1").arg(i);
        entry.record.className = QStringLiteral("ATreeFolder");
        output.Add(entry, -1);
    }
    const QString path = QStringLiteral("%1/p%2.kvn").arg(folder).arg(nodes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(output.Bytes()) != output.Bytes().size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    return path;
}

struct Fixture {
    QTemporaryDir folder;
    std::unique_ptr<CMainFrame> frame;
    std::map<int, QString> projects;

    Fixture() {
        AppContext::ReadRegistryValues();
        InstallDefaultPreferences(AppContext::GetXMLPath());
        frame = std::make_unique<CMainFrame>();
        frame->Create();
        frame->show();
    }
    const QString& Project(int nodes) {
        auto [it, added] = projects.try_emplace(nodes);
        if (added) {
            it->second = WriteProject(folder.path(), nodes);
        }
        return it->second;
    }
};

Fixture* fixture = nullptr;

void LoadProject(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    const QString& path = fixture->Project(nodes);
    CWorkBar* workBar = fixture->frame->GetWorkBar();
    for (auto _ : state) {
        // The project just read is saved; the next open replaces it without a question.
        if (workBar->OpenProject(path) != 1) {
            state.SkipWithError("the project was not read");
            break;
        }
    }
    state.SetComplexityN(nodes);
    state.counters["nodes"] = nodes;
}
BENCHMARK(LoadProject)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The console output, and the load times by size for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                seconds[run.complexity_n] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<int64_t, double> seconds;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A home of its own: the benchmark touches none of the user's settings.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    QApplication app(argc, argv);
    MessageBox::setResponder([](const MessageBox::Request& request) {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.text));
        return MessageBox::safestAnswer(request.buttons);
    });
    benchmark::Initialize(&argc, argv);
    Fixture shared;
    fixture = &shared;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.seconds.count(10000) != 0 && reporter.seconds.count(20000) != 0) {
        std::printf("20,000 nodes / 10,000 nodes: %.2f (linear: 2)\n",
                    reporter.seconds[20000] / reporter.seconds[10000]);
    }
    // Linear time keeps the ratio near 2: a tenth above it at most.
    BenchFigure::Ratio("project load, 20,000 nodes vs 10,000 nodes", reporter.seconds[20000],
                       reporter.seconds[10000], 2.2);
    fixture = nullptr;
    benchmark::Shutdown();
    return 0;
}
