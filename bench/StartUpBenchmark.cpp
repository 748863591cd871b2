// Start-up to a mapped main window: the program against a bare Qt main window, both started as
// processes in turns, offscreen, each start with a home of its own that is new (so the program
// makes its settings as on a first start). A probe preloaded into both (StartUpProbe.cpp) ends
// the process when its main window is first exposed; the time runs from the start of the
// process to that line. Eleven starts of each; the figure is the ratio of the medians.
//
//   build/bench/bench/startup_benchmark [starts]

#include "BenchFigure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The milliseconds from the start to the mapped main window, or -1 when it never came.
double StartMs(const QString& program) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVANE_STARTUP_PROBE));
    environment.insert(QStringLiteral("KORVANE_MAPPED_FD"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray output;
    while (!output.contains("mapped\n") && clock.elapsed() < 60000) {
        if (!process.waitForReadyRead(60000 - int(clock.elapsed()))) {
            break;
        }
        output += process.readAllStandardOutput();
    }
    const double ms = output.contains("mapped\n") ? double(clock.nsecsElapsed()) / 1e6 : -1;
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return ms;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::vector<double> program, bare;
    for (int start = 0; start < starts; ++start) {
        bare.push_back(StartMs(QStringLiteral(KORVANE_BARE_MAIN_WINDOW)));
        program.push_back(StartMs(QStringLiteral(KORVANE_PROGRAM)));
        std::printf("  start %2d: bare main window %7.1f ms, the program %7.1f ms\n", start + 1, bare.back(),
                    program.back());
    }
    const bool all = std::none_of(program.begin(), program.end(), [](double ms) { return ms < 0; }) &&
                     std::none_of(bare.begin(), bare.end(), [](double ms) { return ms < 0; });
    std::printf("start-up to a mapped main window: median %.1f ms, bare Qt main window %.1f ms\n",
                Median(program), Median(bare));
    if (!all) {
        BenchFigure::NotMeasured("start-up to a mapped main window vs a bare Qt main window", 1.3, "x",
                                 "a start never mapped its main window");
        return 1;
    }
    BenchFigure::Ratio("start-up to a mapped main window vs a bare Qt main window", Median(program),
                       Median(bare), 1.3);
    return 0;
}
