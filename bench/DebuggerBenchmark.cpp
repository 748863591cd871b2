// A debug run of 2,000 steps into a stored unit on the Oracle client stand-in: the time per step,
// from the step given on the window's thread until that thread has taken the stop's news,
// against the same debugging calls (continue and back trace) made by a plain loop on the
// stand-in's debug session (target: at most 1.5 times), and the events the run posted to the
// window's thread per stop (target: one).
//
//   build/ci/bench/debugger_benchmark

#include "FakeDbmsDebug.h"
#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Profiler/DebugBlockCall.h"
#include "Profiler/DebugBlocks.h"
#include "Profiler/DebugSession.h"
#include "Profiler/DebuggerEvents.h"
#include "Settings/ARegKey.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "Thread/QueuedCalls.h"
#include "Tree/HandOverState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

using namespace FakeOracle::Debug;

constexpr int Steps = 2000;
constexpr int UnitLines = 20;
constexpr int StepInto = 1;
constexpr int RunOn = 4;
constexpr double Target = 1.5;
const QString Call = QStringLiteral("BEGIN  HR.BENCH_LOOP;  NULL; END;");

// The anonymous block calls HR.BENCH_LOOP, whose lines run one after the other, Steps of them.
Program loopProgram() {
    Program program;
    std::vector<int> lines;
    for (int line = 1; line <= UnitLines; ++line) {
        lines.push_back(line);
    }
    program.units = {{"", "", 1, 1, {1, 2}, true, {}}, {"HR", "BENCH_LOOP", 1, 7, lines, true, {}}};
    program.trace.push_back({EventKind::Line, 0, 1, 1, {}});
    program.trace.push_back({EventKind::Enter, 1, 1, 2, {}});
    for (int step = 0; step < Steps; ++step) {
        program.trace.push_back({EventKind::Line, 1, 1 + step % UnitLines, 2, {}});
    }
    program.trace.push_back({EventKind::Return, 0, 1, 1, {}});
    program.trace.push_back({EventKind::Line, 0, 2, 1, {}});
    program.timeoutMs = 5000;
    return program;
}

std::unique_ptr<AOracleConnection> logOn() {
    auto connection = std::make_unique<AOracleConnection>();
    if (connection->connect(QStringLiteral("hr"), QStringLiteral("hr"), QStringLiteral("orcl")) != 0) {
        std::fprintf(stderr, "no logon to the stand-in\n");
        std::exit(1);
    }
    return connection;
}

// The run's news as the window's thread takes them: through the queued calls, counting the stops.
class WindowEvents : public QObject, public DebuggerEvents {
public:
    void Position(const DebugPosition&, bool, bool) override {
        m_calls.Post([] {});
    }
    void Stopped(const DebugPosition&, const QString&, const std::vector<WatchValue>&, int) override {
        m_calls.Post([this] { ++stops; });
    }
    void BreakpointSent(const BreakpointKey&, int) override {
        m_calls.Post([] {});
    }
    void RunToCursorRefused(const BreakpointKey&) override {
        m_calls.Post([] {});
    }
    void ValueRead(const WatchValue&) override {
        m_calls.Post([] {});
    }
    void StubBusy(bool) override {
        m_calls.Post([] {});
    }
    void OutputLine(const QString&) override {
        m_calls.Post([] {});
    }
    void RunEnded(int) override {
        m_calls.Post([this] { ended = true; });
    }
    int Posted() const { return m_calls.PostedEvents(); }

    int stops = 0;
    bool ended = false;

private:
    QueuedCalls m_calls{this, nullptr};
};

// The window's thread turns its event loop until the condition holds.
template <typename Pred> void waitFor(Pred&& pred) {
    while (!pred()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

struct Figures {
    double msPerStep = 0;
    double eventsPerStop = 0;
};

Figures debuggerRun() {
    FakeOracle::reset();
    script(loopProgram());
    std::unique_ptr<AOracleConnection> target = logOn();
    WindowEvents events;
    CUIThreadOracleDebugger debugger(events);
    debugger.SetTheParameter(target.get(), Call, 0, true);
    debugger.Start();
    // The first stop is the block's first line; the step into the unit starts the timing.
    waitFor([&] { return events.stops >= 1; });
    debugger.SetNextSignal(StepInto);
    waitFor([&] { return events.stops >= 2; });
    const int postedBefore = events.Posted();
    const int stopsBefore = events.stops;
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < Steps - 2; ++step) {
        const int next = events.stops + 1;
        debugger.SetNextSignal(StepInto);
        waitFor([&] { return events.stops >= next; });
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    Figures figures{ms / (Steps - 2), double(events.Posted() - postedBefore) / (events.stops - stopsBefore)};
    debugger.SetNextSignal(RunOn);
    waitFor([&] { return events.ended; });
    return figures;
}

// The same calls made by a plain loop: the target runs the block, the debug session continues it
// into every line and reads the back trace at each.
double plainLoop() {
    FakeOracle::reset();
    script(loopProgram());
    std::unique_ptr<AOracleConnection> target = logOn();
    target->InitializeDebugSession();
    QString error;
    std::unique_ptr<AOracleConnection> debug =
        DebugSession::Attach(target.get(), target->GetDebuggerString(), error);
    if (!debug) {
        std::fprintf(stderr, "no debug session: %s\n", qPrintable(error));
        std::exit(1);
    }
    target->SwitchDebugOn();
    std::thread run([&target] {
        QString block = Call;
        AOracleCursor cursor(target.get(), &block, 0);
        cursor.execute();
        cursor.close();
    });
    constexpr int B = DebugBlockCall::Blanks;
    DebugBlockCall(debug.get(), DebugBlocks::Synchronize, {}, {B, B, B, B});
    const auto step = [&debug] {
        DebugBlockCall(debug.get(), DebugBlocks::StepInto, {}, {B, B, B, B, B, B, B, B});
        DebugBlockCall(debug.get(), DebugBlocks::Backtrace, {}, {DebugBlocks::LongOutput});
    };
    step();
    step();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Steps - 2; ++i) {
        step();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    for (bool terminated = false; !terminated;) {
        DebugBlockCall last(debug.get(), DebugBlocks::RunFree, {}, {B, B, B, B, B, B, B, B});
        terminated = !last.Executed() || last.Output(2).trimmed() == QStringLiteral("1");
    }
    DebugBlockCall(debug.get(), DebugBlocks::Detach, {}, {});
    run.join();
    debug->disconnect();
    return ms / (Steps - 2);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    HandOverState state;
    HandOverState::SetApplication(&state);
    const double plain = plainLoop();
    const Figures run = debuggerRun();
    HandOverState::SetApplication(nullptr);
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QString());
    const double ratio = run.msPerStep / plain;
    std::printf("debugger step       %8.3f ms\n", run.msPerStep);
    std::printf("plain loop step     %8.3f ms\n", plain);
    std::printf("ratio               %8.2f (target <= %.1f) %s\n", ratio, Target,
                ratio <= Target ? "ok" : "MISSED");
    std::printf("window events/stop  %8.2f (target 1) %s\n", run.eventsPerStop,
                run.eventsPerStop <= 1.0 ? "ok" : "MISSED");
    return 0;
}
