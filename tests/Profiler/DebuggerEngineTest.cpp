#include "DBUtilities/AOracleUtil.h"
#include "FakeDbmsDebug.h"
#include "OracleTest.h"
#include "Profiler/DebugBlocks.h"
#include "Profiler/DebugTraceFile.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "Tree/HandOverState.h"
#include "platform/Strings.h"
#include "support/SecureDmlAnyTime.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <gmock/gmock.h>
#include <mutex>

namespace {

using namespace FakeOracle::Debug;
using ::testing::AnyOfArray;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What the user-interface side would get, kept in order.
class RecordedEvents : public DebuggerEvents {
public:
    // One halt, copied whole as it was reported. A test can therefore examine it after the run has
    // moved on or even ended.
    struct Stop {
        DebugPosition position;
        QString backtrace;
        std::vector<WatchValue> values;
        int reason = 0;
    };

    // Positions reported this way are dropped; the tests judge halts by Stopped alone.
    void Position(const DebugPosition&, bool, bool) override {}
    void Stopped(const DebugPosition& position, const QString& backtrace,
                 const std::vector<WatchValue>& values, int reason) override {
        record([&] { m_stops.push_back({position, backtrace, values, reason}); });
    }
    void BreakpointSent(const BreakpointKey& key, int number) override {
        record([&] { m_sent.emplace_back(key, number); });
    }
    void RunToCursorRefused(const BreakpointKey&) override {
        record([&] { ++m_refusedRuns; });
    }
    void ValueRead(const WatchValue& value) override {
        record([&] { m_values.push_back(value); });
    }
    void StubBusy(bool) override {}
    void OutputLine(const QString& line) override {
        record([&] { m_lines << line; });
    }
    void RunEnded(int) override {
        record([&] { m_ended = true; });
    }

    // Waits (a hang guard, not a time limit) until the test's condition holds, letting boxes
    // asked for on the engine's threads reach their responder.
    template <typename Pred> bool waitFor(Pred&& pred) {
        // The steady clock keeps the guard right even if the system time is changed during a test.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is evaluated before m_lock is taken, because the conditions passed in call
        // getters that lock the same non-recursive mutex. Testing it under the lock would
        // deadlock.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            QCoreApplication::processEvents();
            std::unique_lock lock(m_lock);
            m_changed.wait_for(lock, std::chrono::milliseconds(5));
        }
        return true;
    }
    // Counts all halts since the recorder was made, so the second halt of a run is waitForStop(2).
    // The end of the run also stops the waiting, and the count is then tested again: a run that
    // ends too early gives false at once instead of after 20 seconds.
    bool waitForStop(std::size_t count) {
        return waitFor([&] { return stopCount() >= count || ended(); }) && stopCount() >= count;
    }
    bool waitForEnd() {
        return waitFor([&] { return ended(); });
    }
    bool ended() {
        std::lock_guard lock(m_lock);
        return m_ended;
    }
    // Returns a copy, since a later report may make the vector move its elements. An index past
    // the end gives an empty Stop, whose position reads as "anonymous" in where(), so callers wait
    // for the halt first.
    Stop stop(std::size_t index) {
        std::lock_guard lock(m_lock);
        return index < m_stops.size() ? m_stops[index] : Stop{};
    }
    // Gives 0 when nothing has halted yet, the same value a default Stop carries.
    int lastReason() {
        std::lock_guard lock(m_lock);
        return m_stops.empty() ? 0 : m_stops.back().reason;
    }
    std::size_t stopCount() {
        std::lock_guard lock(m_lock);
        return m_stops.size();
    }
    QStringList lines() {
        std::lock_guard lock(m_lock);
        return m_lines;
    }
    std::vector<WatchValue> values() {
        std::lock_guard lock(m_lock);
        return m_values;
    }
    std::vector<std::pair<BreakpointKey, int>> sent() {
        std::lock_guard lock(m_lock);
        return m_sent;
    }
    int refusedRuns() {
        std::lock_guard lock(m_lock);
        return m_refusedRuns;
    }

private:
    // The one way reports enter the recorder: the change is made under the lock and the waiting
    // test is woken afterwards. The function passed in must not call the getters above, which
    // would lock m_lock a second time.
    template <typename Fn> void record(Fn&& fn) {
        std::lock_guard lock(m_lock);
        fn();
        m_changed.notify_all();
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Stop> m_stops;
    std::vector<std::pair<BreakpointKey, int>> m_sent;
    std::vector<WatchValue> m_values;
    QStringList m_lines;
    int m_refusedRuns = 0;
    // Is not set back to false, so each further run needs a new recorder; with the old one
    // waitForEnd would return at once.
    bool m_ended = false;
};

// Indexes into Program::units as loopProgram() fills it. The order here and the order there must
// stay the same, since both the trace events and addBreakpoint() look units up by these numbers.
enum UnitIndex { Anonymous = 0, P1 = 1, PkgBody = 2, PkgSpec = 3 };

// An empty optional stands for a variable that is NULL, which the watch window shows as "(null)";
// an empty string would be a different case.
Variable scalar(const std::string& name, std::optional<std::string> value) {
    return {name, std::move(value), VariableKind::Scalar, {}};
}

// An anonymous block calls APP.P1 in a loop of three iterations; P1 calls APP.PKG.F, whose body
// has a package global, a NULL variable and a collection.
//   1 BEGIN  2 FOR i IN 1..3 LOOP  3 APP.P1(i);  4 n := n + 1;  5 END LOOP;  6 NULL;
// P1: 1 BEGIN  2 x := APP.PKG.F(p);  3 END;   PKG body: 3 v := ...;  4 RETURN v;
Program loopProgram() {
    Program program;
    program.units = {
        {"", "", 1, 1, {1, 2, 3, 4, 6}, true, {}},
        {"APP", "P1", 1, 7, {1, 2, 3}, true, {}},
        {"APP", "PKG", 2, 11, {3, 4}, true, {scalar("g_count", "7")}},
        {"APP", "PKG", 1, 9, {2, 3}, true, {scalar("g_spec", "spec")}},
    };
    // One local for each kind of answer the watch window can give: a plain value, a NULL, a
    // collection that can only be read element by element, and a text of 600 characters that must
    // arrive uncut.
    const std::vector<Variable> fLocals = {scalar("v_text", "abc"),
                                           scalar("v_null", std::nullopt),
                                           {"v_list", std::nullopt, VariableKind::Collection, {"x", "y"}},
                                           scalar("v_long", std::string(600, 'w'))};
    auto& t = program.trace;
    t.push_back({EventKind::Line, Anonymous, 1, 1, {}});
    for (int i = 1; i <= 3; ++i) {
        const std::vector<Variable> loop = {scalar("i", std::to_string(i))};
        t.push_back({EventKind::Line, Anonymous, 2, 1, loop});
        t.push_back({EventKind::Line, Anonymous, 3, 1, loop});
        t.push_back({EventKind::Enter, P1, 1, 2, {}});
        t.push_back({EventKind::Line, P1, 1, 2, {scalar("p", std::to_string(i))}});
        t.push_back({EventKind::Line, P1, 2, 2, {scalar("p", std::to_string(i))}});
        t.push_back({EventKind::Enter, PkgBody, 3, 3, {}});
        t.push_back({EventKind::Line, PkgBody, 3, 3, fLocals});
        t.push_back({EventKind::Line, PkgBody, 4, 3, fLocals});
        t.push_back({EventKind::Return, P1, 2, 2, {}});
        t.push_back({EventKind::Line, P1, 3, 2, {}});
        t.push_back({EventKind::Return, Anonymous, 3, 1, {}});
        t.push_back({EventKind::Line, Anonymous, 4, 1, loop});
    }
    t.push_back({EventKind::Line, Anonymous, 6, 1, {}});
    return program;
}

// The numbers SetNextSignal takes, given as the answer to a halt.
constexpr int StepInto = 1;
constexpr int Stop = 2;
constexpr int StepOver = 3;
constexpr int RunOn = 4;
const QString Call = QStringLiteral("BEGIN FOR i IN 1..3 LOOP APP.P1(i); n := n + 1; END LOOP; NULL; END;");

std::string where(const DebugPosition& p) {
    return (p.name.isEmpty() ? std::string("anonymous")
                             : (p.owner + "." + p.name + "/" + p.nameSpace).toStdString()) +
           ":" + std::to_string(p.line);
}

// Expected output lines are looked up by id, so the tests do not repeat the wording of the
// messages.
QString text(int id) {
    return Strings::load(id);
}

class DebuggerEngine : public OracleTest {
protected:
    // The breakpoint records are kept in this state, so it has to be in place before a test adds
    // one.
    DebuggerEngine() { HandOverState::SetApplication(&state); }
    ~DebuggerEngine() override {
        // A test that left early through a failed ASSERT may leave the engine halted and waiting
        // for a signal. If the end does not come by itself, Stop is sent, so that the thread can
        // finish before the objects it uses go away.
        if (debugger && !events->waitForEnd()) {
            debugger->SetNextSignal(Stop);
            events->waitForEnd();
        }
        debugger.reset();
        // The lists are emptied while the state is still set as the application's, and only after
        // the debugger is gone. Otherwise the records of one test would reach the next.
        AOracleUtil::DeleteAllBreakpoints();
        AOracleUtil::DeleteAllWatchList();
        HandOverState::SetApplication(nullptr);
    }

    // This and the two requests below only hand the wish to the worker. The answer comes later
    // from the engine's thread, so callers wait for its effect with waitFor() before they check
    // anything.
    void runToCursor(const BreakpointKey& key) {
        debugger->WithWorker([&](AOracleDebuggerDebug& worker) { worker.RequestRunToCursor(key); });
    }
    void requestBreakpoint(const BreakpointKey& key, bool remove) {
        debugger->WithWorker([&](AOracleDebuggerDebug& worker) { worker.RequestBreakpoint(key, remove); });
    }
    void requestValue(const WatchValue& asked) {
        debugger->WithWorker([&](AOracleDebuggerDebug& worker) { worker.RequestValue(asked); });
    }
    // A new stand-in and target for the next case.
    void fresh() {
        debugger.reset();
        target.reset();
        FakeOracle::reset();
        events = std::make_unique<RecordedEvents>();
    }
    // The target logs on first (session 0); the worker's debug session is the next logon.
    void start(const Program& program, const QString& statement = Call) {
        script(program);
        // A target that is already there is kept, so a second run uses the same session, and a
        // test can log on by itself first to decide which logon is to fail.
        if (!target) {
            target = logOn();
        }
        debugger = std::make_unique<CUIThreadOracleDebugger>(*events);
        debugger->SetTheParameter(target.get(), statement, 0, true);
        debugger->Start();
    }
    // Gives the signals at the stops one after the other and answers where it halted each time.
    std::vector<std::string> stepThrough(const std::vector<int>& steps) {
        std::vector<std::string> halts;
        // The halt at index i needs i + 1 recorded stops. When the run ends sooner, "ended" is
        // added and the remaining signals are not given. After the last signal the function
        // returns without waiting, so callers wait for the end themselves.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (!events->waitForStop(i + 1)) {
                halts.push_back("ended");
                return halts;
            }
            halts.push_back(where(events->stop(i).position));
            debugger->SetNextSignal(steps[i]);
        }
        return halts;
    }
    void addBreakpoint(int unit, int line, const Program& program) {
        const Unit& u = program.units[std::size_t(unit)];
        AOracleUtil::AddBreakpoint(nullptr, QString::fromStdString(u.owner), QString::fromStdString(u.name),
                                   QString::number(u.nameSpace), QString::number(line), QStringLiteral("-1"),
                                   u.nameSpace == 2 ? 115 : 118, 1);
    }
    // The debug session ended cleanly: its last call detached, nothing was refused.
    void expectCleanEnd(int debugSession = 1) {
        ASSERT_TRUE(events->waitForEnd());
        const auto statements = FakeOracle::executed(debugSession);
        ASSERT_FALSE(statements.empty());
        EXPECT_EQ(statements.back(), DebugBlocks::Detach);
        EXPECT_THAT(FakeOracle::refusedCalls(), IsEmpty());
    }

    // Members are destroyed from the last to the first: the debugger, then the target connection,
    // the recorder and the state. Keep this order, since the debugger depends on those above it.
    HandOverState state;
    std::unique_ptr<RecordedEvents> events = std::make_unique<RecordedEvents>();
    std::unique_ptr<AOracleConnection> target;
    std::unique_ptr<CUIThreadOracleDebugger> debugger;
};

// steps[i] is the signal given at halts[i], so both lists have the same length. The last signal is
// RunOn, which lets the run finish.
struct CycleCase {
    const char* name;
    std::vector<int> steps;
    std::vector<std::string> halts;
};

// Where each signal halts: the first event always halts; step into enters the call; step over
// runs calls through and, on the loop body's last line, goes back to the loop's head.
TEST_F(DebuggerEngine, SignalsHaltWhereTheUserExpects) {
    const CycleCase cases[] = {
        {"run from the start", {RunOn}, {"anonymous:1"}},
        {"step into a call",
         {StepInto, StepInto, StepInto, StepInto, RunOn},
         {"anonymous:1", "anonymous:2", "anonymous:3", "APP.P1/1:1", "APP.P1/1:1"}},
        {"step over a call",
         {StepInto, StepInto, StepOver, RunOn},
         {"anonymous:1", "anonymous:2", "anonymous:3", "anonymous:4"}},
        {"step over around the loop",
         {StepInto, StepInto, StepOver, StepOver, RunOn},
         {"anonymous:1", "anonymous:2", "anonymous:3", "anonymous:4", "anonymous:2"}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        start(loopProgram());
        EXPECT_THAT(stepThrough(c.steps), ElementsAreArray(c.halts));
        expectCleanEnd();
        // One halt for each signal: after the final RunOn nothing may halt again.
        EXPECT_EQ(events->stopCount(), c.steps.size());
        EXPECT_THAT(events->lines(), ElementsAre(text(32901), text(32903), text(354)));
        debugger.reset();
        // The row the run wrote is taken back, so that the next run can write it again.
        QString rollback = QStringLiteral("ROLLBACK");
        AOracleCursor cursor(target.get(), &rollback, 0);
        ASSERT_EQ(cursor.execute(), 0);
        cursor.close();
    }
}

TEST_F(DebuggerEngine, RunHaltsAtABreakpointAndEndsAutomaticStepping) {
    const Program program = loopProgram();
    addBreakpoint(PkgBody, 4, program);
    start(program);
    ASSERT_TRUE(events->waitForStop(1));
    // Has to be set while the run is halted, before the signal, so that it covers the steps that
    // follow.
    debugger->SetAutoSkip(1);
    debugger->SetNextSignal(StepInto);
    // Automatic stepping reports every step and holds at the breakpoint.
    ASSERT_TRUE(events->waitFor([&] { return events->lastReason() == Reason::Breakpoint; }));
    // Each automatic step is recorded as a stop, so the breakpoint's halt is found as the last one
    // and not by a fixed index. The list no longer grows here because the engine holds and
    // automatic stepping is off.
    const auto halt = events->stop(events->stopCount() - 1);
    EXPECT_EQ(where(halt.position), "APP.PKG/2:4");
    EXPECT_EQ(halt.reason, Reason::Breakpoint);
    EXPECT_EQ(debugger->GetAutoSkip(), 0);
    ASSERT_EQ(breakpoints(0).size(), 1u);
    EXPECT_EQ(AOracleUtil::SelectBreakpoint(0)->breakpoint, QStringLiteral("1"));
    debugger->SetNextSignal(Stop);
    expectCleanEnd();
    EXPECT_THAT(events->lines(), ElementsAre(text(32901), text(759), text(354)));
    // The breakpoint is gone from the server with the debug session; the record stays.
    EXPECT_THAT(breakpoints(0), IsEmpty());
    EXPECT_EQ(state.GetOracleBreakpoints().GetCount(), 1);
}

TEST_F(DebuggerEngine, StopWhileHaltedAbortsTheTargetsStatement) {
    Program program = loopProgram();
    program.abortCode = 6510;
    start(program);
    // The signal answers a halt, so the first stop must have arrived before Stop is given.
    ASSERT_TRUE(events->waitForStop(1));
    debugger->SetNextSignal(Stop);
    expectCleanEnd();
    // The middle line tells how the run ended: 759 after a Stop, 32903 after running to the end.
    EXPECT_THAT(events->lines(), ElementsAre(text(32901), text(759), text(354)));
    const auto targetLog = FakeOracle::executed(0);
    EXPECT_THAT(targetLog, testing::Contains(Call.toStdString()));
}

TEST_F(DebuggerEngine, RunToCursorOnALineWithoutCodeSendsNoSignal) {
    start(loopProgram());
    ASSERT_TRUE(events->waitForStop(1));
    runToCursor({"APP", "P1", "1", 9});
    ASSERT_TRUE(events->waitFor([&] { return events->refusedRuns() == 1; }));
    EXPECT_EQ(events->stopCount(), 1u);
    runToCursor({"APP", "P1", "1", 3});
    ASSERT_TRUE(events->waitForStop(2));
    EXPECT_EQ(where(events->stop(1).position), "APP.P1/1:3");
    // The temporary breakpoint went at that halt.
    EXPECT_THAT(breakpoints(0), IsEmpty());
    debugger->SetNextSignal(RunOn);
    expectCleanEnd();
}

// A breakpoint set before any run is sent at the synchronisation; a line without code is
// refused; a specification's and its body's breakpoints on one line stay two.
TEST_F(DebuggerEngine, BreakpointsAreSentOnceAndShowTheServersAnswer) {
    const Program program = loopProgram();
    addBreakpoint(P1, 2, program);
    addBreakpoint(P1, 9, program);
    addBreakpoint(PkgSpec, 3, program);
    addBreakpoint(PkgBody, 3, program);
    start(program);
    ASSERT_TRUE(events->waitForStop(1));
    std::map<std::string, std::pair<QString, int>> shown;
    for (int i = 0; i < 4; ++i) {
        const auto f = AOracleUtil::SelectBreakpoint(i);
        shown[(f->object + "/" + f->nameSpace + ":" + f->line).toStdString()] = {f->breakpoint, f->status};
    }
    EXPECT_EQ(shown["P1/1:2"].second, 1);
    EXPECT_NE(shown["P1/1:2"].first, QStringLiteral("0"));
    // A refused breakpoint keeps its record, which then shows number "0" and status 0, while an
    // accepted one has status 1 and a number other than "0".
    EXPECT_EQ(shown["P1/1:9"], std::make_pair(QStringLiteral("0"), 0));
    EXPECT_EQ(shown["PKG/1:3"].second, 1);
    EXPECT_EQ(shown["PKG/2:3"].second, 1);
    EXPECT_NE(shown["PKG/1:3"].first, shown["PKG/2:3"].first);
    std::vector<int> namespaces;
    for (const Breakpoint& b : breakpoints(0)) {
        if (b.name == "PKG") {
            namespaces.push_back(b.nameSpace);
        }
    }
    EXPECT_THAT(namespaces, testing::UnorderedElementsAre(1, 2));
    EXPECT_EQ(breakpoints(0).size(), 3u);

    // Toggled off during the run: the server forgets it too.
    AOracleUtil::DeleteBreakpoint("APP", "P1", "1", "2");
    requestBreakpoint({"APP", "P1", "1", 2}, true);
    ASSERT_TRUE(events->waitFor([&] { return breakpoints(0).size() == 2; }));
    debugger->SetNextSignal(Stop);
    expectCleanEnd();
}

TEST_F(DebuggerEngine, ConsecutiveRunsKeepOneServerBreakpointPerRecord) {
    const Program program = loopProgram();
    addBreakpoint(P1, 3, program);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The former run has marked its recorder as ended and left its stops in it. The debugger
        // that used it was destroyed at the end of the loop's last pass.
        events = std::make_unique<RecordedEvents>();
        start(program);
        ASSERT_TRUE(events->waitForStop(1));
        debugger->SetNextSignal(RunOn);
        ASSERT_TRUE(events->waitForStop(2));
        // The second run uses the same record and the same target session, so a count of 2 would
        // mean that the first run's breakpoint was left on the server.
        EXPECT_EQ(breakpoints(0).size(), 1u);
        EXPECT_EQ(where(events->stop(1).position), "APP.P1/1:3");
        debugger->SetNextSignal(Stop);
        ASSERT_TRUE(events->waitForEnd());
        debugger.reset();
    }
}

TEST_F(DebuggerEngine, BreakpointSetDuringTheRunHalts) {
    start(loopProgram());
    ASSERT_TRUE(events->waitForStop(1));
    AOracleUtil::AddBreakpoint(nullptr, "APP", "P1", "1", "3", "-1", 118, 1);
    requestBreakpoint({"APP", "P1", "1", 3}, false);
    ASSERT_TRUE(events->waitFor([&] { return !events->sent().empty(); }));
    EXPECT_EQ(events->sent().front().second, 1);
    EXPECT_EQ(AOracleUtil::SelectBreakpoint(0)->breakpoint, QStringLiteral("1"));
    debugger->SetNextSignal(RunOn);
    ASSERT_TRUE(events->waitForStop(2));
    EXPECT_EQ(where(events->stop(1).position), "APP.P1/1:3");
    debugger->SetNextSignal(Stop);
    expectCleanEnd();
}

// What the watch window shows at a halt in the package body, for each kind of answer.
TEST_F(DebuggerEngine, WatchedValuesShowThePackagesAnswers) {
    const Program program = loopProgram();
    addBreakpoint(PkgBody, 4, program);
    // The second number is the type of the watched object: 115 for the package body, 114 for the
    // specification, which is where g_spec is found.
    const std::vector<std::pair<QString, int>> watched = {
        {"v_text", 115},          {"v_null", 115},        {"v_missing", 115}, {"v_list", 115},
        {"v_list(2)", 115},       {"v_long", 115},        {"g_count", 115},   {"g_spec", 114},
        {QString(201, 'n'), 115}, {"v_text\nv_null", 115}};
    for (const auto& [name, type] : watched) {
        // Nothing here adds the record to a list, yet its value is shown at the halt: creating it
        // is enough. The fixture's destructor empties the watch list again.
        auto* record = new AOracleWatchList;
        record->SetSchema("APP");
        record->SetObject("PKG");
        record->SetVariable(name);
        record->SetType(type);
    }
    start(program);
    ASSERT_TRUE(events->waitForStop(1));
    // The run goes on to the breakpoint in the package body, because the watched locals exist only
    // in that frame.
    debugger->SetNextSignal(RunOn);
    ASSERT_TRUE(events->waitForStop(2));
    std::map<QString, QString> shown;
    for (const WatchValue& value : events->stop(1).values) {
        shown[value.variable] = value.Text();
    }
    EXPECT_EQ(shown["v_text"], "abc");
    EXPECT_EQ(shown["v_null"], "(null)");
    EXPECT_EQ(shown["v_missing"], "(no such object found)");
    EXPECT_EQ(shown["v_list"], "(can not get an entire collection at once)");
    // Elements are counted from 1, so index 2 of {"x", "y"} is "y".
    EXPECT_EQ(shown["v_list(2)"], "y");
    EXPECT_EQ(shown["v_long"], QString(600, 'w'));
    EXPECT_EQ(shown["g_count"], "7");
    EXPECT_EQ(shown["g_spec"], "spec");
    // A name of 201 characters and a name with a line break get a different answer from v_missing,
    // which is a well-formed name the package does not know.
    EXPECT_EQ(shown[QString(201, 'n')], "<Variable not found>");
    EXPECT_EQ(shown["v_text\nv_null"], "<Variable not found>");

    // The value tip's request reads the same frame.
    requestValue({"APP", "PKG", "2", "v_text", 115, 0, {}});
    ASSERT_TRUE(events->waitFor([&] { return !events->values().empty(); }));
    EXPECT_EQ(events->values().front().Text(), "abc");

    const QStringList frames = events->stop(1).backtrace.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The innermost frame comes first: the package body, then P1, then the anonymous block.
    ASSERT_EQ(frames.size(), 3);
    EXPECT_THAT(frames[0].toStdString(), HasSubstr("APP.PKG"));
    EXPECT_THAT(frames[2].toStdString(), HasSubstr("ANONYMOUS BLOCK"));
    debugger->SetNextSignal(Stop);
    expectCleanEnd();
}

TEST_F(DebuggerEngine, BlocksBindEveryNameAndId) {
    start(loopProgram());
    ASSERT_TRUE(events->waitForStop(1));
    const std::string id = sessionId(0);
    // The session id contains a quote on purpose. The bind must hold it unchanged, which shows
    // that the id is passed as a value and not pasted into the block's text.
    EXPECT_NE(id.find('\''), std::string::npos);
    const FakeOracle::Event attach = executedEvent(DebugBlocks::Attach, 1);
    ASSERT_FALSE(attach.binds.empty());
    EXPECT_EQ(attach.binds[0], id);
    debugger->SetNextSignal(RunOn);
    expectCleanEnd();
}

// Each failure ends the run with its line; the user's statement never waits for a debugger
// that does not come.
TEST_F(DebuggerEngine, FailedDebugSessionsEndTheRun) {
    {
        SCOPED_TRACE("the debug session cannot log on");
        // The target logs on before the refusal is set up, so the refused logon is the debug
        // session's and not the target's.
        target = logOn();
        FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
        start(loopProgram());
        ASSERT_TRUE(events->waitForEnd());
        EXPECT_THAT(events->lines().join(QLatin1Char('|')).toStdString(),
                    HasSubstr("password is not correct"));
        // The statement must not have been executed at all, since without a debug session nobody
        // would be there to let it go on.
        EXPECT_THAT(FakeOracle::executed(0), testing::Not(testing::Contains(Call.toStdString())));
        debugger.reset();
    }
    {
        SCOPED_TRACE("the package does not answer its time-out");
        fresh();
        FakeOracle::everySession()
            .on("BEGIN    :1 := DBMS_DEBUG.INITIALIZE(NULL); END;")
            .outBinds({std::string("NOBODY")});
        Program program = loopProgram();
        // A short time-out, so that waiting for an answer that does not come takes 50 ms and stays
        // far below the 20-second guard.
        program.timeoutMs = 50;
        start(program);
        ASSERT_TRUE(events->waitForEnd());
        EXPECT_THAT(events->lines(), testing::Contains(Strings::fill(text(2998), {"31"})));
        debugger.reset();
    }
    {
        SCOPED_TRACE("the synchronisation fails");
        fresh();
        Program program = loopProgram();
        program.synchronizeFails = true;
        program.timeoutMs = 50;
        start(program);
        ASSERT_TRUE(events->waitForEnd());
        EXPECT_THAT(events->lines(), testing::Contains(Strings::fill(text(2997), {"29"})));
        debugger.reset();
    }
}

TEST(DebugTrace, LineHoldsTheFieldsRightAligned) {
    const QByteArray line = DebugTraceFile::Line("APP", "P", "1", "12");
    // Two columns of 30, two of 5 and the line feed: 30 + 30 + 5 + 5 + 1 = 71. "APP" is therefore
    // preceded by 27 blanks and "P" by 29.
    EXPECT_EQ(line.size(), 71);
    EXPECT_EQ(line, QByteArray(27, ' ') + "APP" + QByteArray(29, ' ') + "P" + "    1" + "   12\n");
}

TEST(DebugTrace, SymbolicLinkInItsPlaceIsNotFollowed) {
    QTemporaryDir folder;
    const QString victim = folder.filePath("victim.txt");
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // The link lies where the trace would be written. Opening must fail and leave the linked
    // file's content as it was.
    ASSERT_TRUE(QFile::link(victim, folder.filePath("kvndbg.dmp")));
    DebugTraceFile trace;
    EXPECT_FALSE(trace.Open(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
    file.close();

    // Removes the link, not the file it points to. The same trace object must then open normally,
    // so a failed Open does not spoil a later one.
    QFile::remove(folder.filePath("kvndbg.dmp"));
    ASSERT_TRUE(trace.Open(folder.path()));
    trace.Write("APP", "P", "1", "12");
    // Closed before the file is read back, so that the written line is on disk and not in a
    // buffer.
    trace.Close();
    QFile written(folder.filePath("kvndbg.dmp"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), DebugTraceFile::Line("APP", "P", "1", "12"));
    // Neither the group nor others may read the trace; an empty set of flags is what is left after
    // the mask.
    EXPECT_EQ(written.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

} // namespace

// With the dictionary the target runs the stored code: HR's call block enters SECURE_DML, then
// ADD_JOB_HISTORY, whose line 11 holds a breakpoint the user set; every run halts there and
// shows the call's argument.
class StoredCodeDebugger : public DebuggerEngine {
protected:
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    StoredCodeDebugger() { EXPECT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY)); }

    void startAs(const char* user, const char* password, const QString& block) {
        // Logs on once per test; later runs keep the same session and with it the open
        // transaction. The user given is therefore looked at only on the first call.
        if (!target) {
            target = std::make_unique<AOracleConnection>();
            ASSERT_EQ(target->connect(QString::fromLatin1(user), QString::fromLatin1(password),
                                      QStringLiteral("ORCL")),
                      0);
            // Only HR's session runs this statement, once and before the debugger starts, so that
            // it is in force for every run that calls SECURE_DML.
            if (QString::fromLatin1(user) == QStringLiteral("HR")) {
                QString anyTime = QString::fromLatin1(SecureDmlAnyTime);
                AOracleCursor replaced(target.get(), &anyTime, 0);
                ASSERT_EQ(replaced.execute(), 0);
                replaced.close();
            }
        }
        // Callers that start more than one run destroy the former debugger first, since it reports
        // into the recorder replaced here.
        events = std::make_unique<RecordedEvents>();
        debugger = std::make_unique<CUIThreadOracleDebugger>(*events);
        debugger->SetTheParameter(target.get(), block, 0, true);
        debugger->Start();
    }
    void startAsHr() { startAs("HR", "hr", Block); }
    // Yesterday's date in the session's default date format, DD-MON-RR.
    static std::string dayBefore() {
        // The C locale gives English month names whatever the machine's language is, and upper
        // case turns "Mar" into the server's "MAR".
        return QLocale::c()
            .toString(QDate::currentDate().addDays(-1), QStringLiteral("dd-MMM-yy"))
            .toUpper()
            .toStdString();
    }
    static QString shown(const RecordedEvents::Stop& stop, const QString& variable) {
        // Names are compared exactly, so a variable has to be asked for in the spelling of its
        // watch record. "(not watched)" tells a missing record apart from any value the server
        // gives.
        for (const WatchValue& value : stop.values) {
            if (value.variable == variable) {
                return value.Text();
            }
        }
        return QStringLiteral("(not watched)");
    }

    // A job that began yesterday and ended now, as the history's check asks.
    const QString Block = QStringLiteral(
        "BEGIN\n  secure_dml;\n  add_job_history(100, SYSDATE - 1, SYSDATE, 'IT_PROG', 60);\nEND;");
};

TEST_F(StoredCodeDebugger, EveryRunHaltsAtTheBreakpointAndShowsTheArguments) {
    AOracleUtil::AddBreakpoint(nullptr, "HR", "ADD_JOB_HISTORY", "1", "11", "-1", 118, 1);
    // The names are watched in both upper and lower case, and each must find its argument.
    for (const char* variable : {"P_EMP_ID", "p_job_id", "P_START_DATE"}) {
        auto* record = new AOracleWatchList;
        record->SetSchema("HR");
        record->SetObject("ADD_JOB_HISTORY");
        record->SetVariable(variable);
        record->SetType(118);
    }
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // SYSDATE - 1 as the server writes a date by default, read before the run and after it.
        std::vector<std::string> yesterday{dayBefore()};
        startAsHr();
        // The first event halts; step into enters the called procedure, run goes on to the
        // breakpoint.
        EXPECT_THAT(stepThrough({StepInto, RunOn, RunOn}),
                    ElementsAre("anonymous:2", "HR.SECURE_DML/1:1", "HR.ADD_JOB_HISTORY/1:11"));
        ASSERT_TRUE(events->waitForEnd());
        // Midnight may pass between the two readings; the date shown then matches one of them.
        yesterday.push_back(dayBefore());
        const auto halt = events->stop(2);
        EXPECT_EQ(halt.reason, Reason::Breakpoint);
        EXPECT_EQ(shown(halt, "P_EMP_ID"), "100");
        EXPECT_EQ(shown(halt, "p_job_id"), "IT_PROG");
        // The date the call worked out, in the session's date format.
        EXPECT_THAT(shown(halt, "P_START_DATE").toStdString(), AnyOfArray(yesterday));
        const QStringList frames = halt.backtrace.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(frames.size(), 2);
        EXPECT_THAT(frames[0].toStdString(), HasSubstr("HR.ADD_JOB_HISTORY line 11"));
        EXPECT_THAT(frames[1].toStdString(), HasSubstr("ANONYMOUS BLOCK line 3"));
        EXPECT_EQ(AOracleUtil::SelectBreakpoint(0)->breakpoint, QStringLiteral("1"));
        EXPECT_THAT(events->lines(), ElementsAre(text(32901), text(32903), text(354)));
        // The engine runs the user's statement on the target connection, so it is let go before
        // the rollback uses that connection.
        debugger.reset();
        // The row the run wrote is taken back, so that the next run can write it again.
        QString rollback = QStringLiteral("ROLLBACK");
        AOracleCursor cursor(target.get(), &rollback, 0);
        ASSERT_EQ(cursor.execute(), 0);
        cursor.close();
    }
}

TEST_F(StoredCodeDebugger, StepOverRunsTheCallAndABreakpointOnALineWithoutCodeIsRefused) {
    AOracleUtil::AddBreakpoint(nullptr, "HR", "ADD_JOB_HISTORY", "1", "9", "-1", 118, 1);
    startAsHr();
    EXPECT_THAT(stepThrough({StepOver, StepOver, StepOver, RunOn}),
                ElementsAre("anonymous:2", "anonymous:3", "anonymous:4", "ended"));
    ASSERT_TRUE(events->waitForEnd());
    // Line 9 is a comment: the server has no code there.
    EXPECT_EQ(AOracleUtil::SelectBreakpoint(0)->breakpoint, QStringLiteral("0"));
}

// Each statement runs as the user steps over it: a stop after the first UPDATE aborts the block
// there, and the aborted block takes back what it changed; run on to its end, both changes stay
// in the transaction.
TEST_F(StoredCodeDebugger, AStopMidwayTakesBackWhatTheSteppedStatementsChanged) {
    const QString block = QStringLiteral("BEGIN\n  UPDATE jobs SET min_salary = 1 WHERE job_id = 'AD_VP';\n"
                                         "  UPDATE jobs SET max_salary = 2 WHERE job_id = 'AD_VP';\nEND;");
    // Reads through the target's own session, which is the one that sees its uncommitted changes.
    // The text starts as 100 blanks and is trimmed, and a failed read gives a text that matches
    // neither case.
    const auto salaries = [this] {
        QString query =
            QStringLiteral("SELECT min_salary || ' ' || max_salary FROM jobs WHERE job_id = 'AD_VP'");
        QString value(100, u' ');
        AOracleCursor cursor(target.get(), &query, 0);
        cursor.describeSelect(target.get(), &value);
        const bool read = cursor.execute() == 0 && cursor.fetch() == 0;
        cursor.close();
        return read ? value.trimmed() : QStringLiteral("(not read)");
    };
    const struct {
        int last; // the signal at line 3, after the first UPDATE ran
        QString after;
        int endLine; // of the run's output
    } cases[] = {{Stop, QStringLiteral("15000 30000"), 759}, {RunOn, QStringLiteral("1 2"), 32903}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        startAs("HR", "hr", block);
        EXPECT_THAT(stepThrough({StepOver, c.last}), ElementsAre("anonymous:2", "anonymous:3"));
        ASSERT_TRUE(events->waitForEnd());
        EXPECT_THAT(events->lines(), ElementsAre(text(32901), text(c.endLine), text(354)));
        debugger.reset();
        EXPECT_EQ(salaries(), c.after);
        // Takes back what the finished block changed, since the target and its transaction are
        // shared by both cases.
        QString rollback = QStringLiteral("ROLLBACK");
        AOracleCursor cursor(target.get(), &rollback, 0);
        ASSERT_EQ(cursor.execute(), 0);
        cursor.close();
    }
}

// Step into a function the block assigns from enters it with its argument.
TEST_F(StoredCodeDebugger, StepIntoEntersAFunctionAnAssignmentCalls) {
    // The record is made before the start, so that the argument is already among the values at
    // each halt in the function.
    auto* record = new AOracleWatchList;
    record->SetSchema("KORVANE_T");
    record->SetObject("KT_TWICE");
    record->SetVariable("p_value");
    record->SetType(118);
    startAs("KORVANE_T", "korvane",
            QStringLiteral("DECLARE\n  v NUMBER := 21;\nBEGIN\n  v := kt_twice(v);\nEND;"));
    EXPECT_THAT(stepThrough({StepInto, StepInto, RunOn}),
                ElementsAre("anonymous:4", "KORVANE_T.KT_TWICE/1:1", "KORVANE_T.KT_TWICE/1:4"));
    ASSERT_TRUE(events->waitForEnd());
    EXPECT_EQ(shown(events->stop(2), "p_value"), "21");
}
