#include "FakeDbmsDebug.h"
#include "OracleTest.h"
#include "Profiler/AOracleProfiler.h"
#include "Profiler/DebugBlocks.h"
#include "Shell/ProfilerEntries.h"
#include "Tree/HandOverState.h"
#include "platform/Strings.h"
#include "support/SecureDmlAnyTime.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gmock/gmock.h>
#include <mutex>

namespace {

using namespace FakeOracle::Debug;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The output lines and the run's end, as the user-interface side gets them; a hook lets a test
// act at a line (Break as the statement starts).
class ProfilerEvents : public ProfilerRunEvents {
public:
    void OutputLine(const QString& line) override {
        {
            std::lock_guard lock(m_lock);
            m_lines << line;
        }
        if (onLine) {
            onLine(line);
        }
    }
    void RunEnded(int) override {
        std::lock_guard lock(m_lock);
        m_ended = true;
        m_changed.notify_all();
    }

    // A hang guard, not a time limit; boxes asked for on the run thread reach their responder.
    bool waitForEnd() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::unique_lock lock(m_lock);
        while (!m_ended && std::chrono::steady_clock::now() < limit) {
            lock.unlock();
            QCoreApplication::processEvents();
            lock.lock();
            m_changed.wait_for(lock, std::chrono::milliseconds(5));
        }
        return m_ended;
    }
    QStringList lines() {
        std::lock_guard lock(m_lock);
        return m_lines;
    }

    std::function<void(const QString&)> onLine;

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    QStringList m_lines;
    bool m_ended = false;
};

Variable scalar(const std::string& name, std::string value) {
    return {name, std::move(value), VariableKind::Scalar, {}};
}

// An anonymous block calls the procedure once; the procedure's loop runs its body twice.
//   block: 1 BEGIN  2 owner.P1;  3 NULL;
//   P1:    1 PROCEDURE P1 IS  2 FOR j IN 1..2 LOOP  3 x := x + j;  4 END LOOP;  5 END;
Program loopInUnit(const std::string& owner = "APP", const std::string& name = "P1") {
    Program program;
    program.units = {{"", "", 1, 1, {1, 2, 3}, true, {}}, {owner, name, 1, 7, {2, 3, 5}, true, {}}};
    const std::vector<Variable> none;
    program.trace = {{EventKind::Line, 0, 1, 1, none},   {EventKind::Line, 0, 2, 1, none},
                     {EventKind::Enter, 1, 1, 2, none},  {EventKind::Line, 1, 2, 2, {scalar("j", "1")}},
                     {EventKind::Line, 1, 3, 2, none},   {EventKind::Line, 1, 2, 2, {scalar("j", "2")}},
                     {EventKind::Line, 1, 3, 2, none},   {EventKind::Line, 1, 5, 2, none},
                     {EventKind::Return, 0, 2, 1, none}, {EventKind::Line, 0, 3, 1, none}};
    return program;
}

const QString Call = QStringLiteral("BEGIN APP.P1; NULL; END;");

QString text(int id) {
    return Strings::load(id);
}

long countOf(const std::vector<std::string>& statements, const char* block) {
    return std::count(statements.begin(), statements.end(), std::string(block));
}

class ProfilerEngine : public OracleTest {
protected:
    ProfilerEngine() { HandOverState::SetApplication(&state); }
    ~ProfilerEngine() override {
        profiler.reset();
        HandOverState::SetApplication(nullptr);
    }

    // The target logs on first (session 0), the worker's debug session next.
    void run(const Program& program, const QString& statement = Call) {
        script(program);
        if (!target) {
            target = logOn();
        }
        events = std::make_unique<ProfilerEvents>();
        profiler = std::make_unique<AOracleProfiler>(*events, entries, 1, 0);
        profiler->Start(target.get(), statement, false);
    }
    // The unit's lines as "line:hits/total".
    std::vector<std::string> figures(const QString& unit = QStringLiteral("APP.P1,1")) const {
        std::vector<std::string> shown;
        for (const ProfilerRecord& r : entries.GetRecordsOf(unit)) {
            shown.push_back(std::to_string(r.line) + ":" + std::to_string(r.hits) + "/" +
                            std::to_string(r.total));
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    HandOverState state;
    // Every reading of the clock is 10 later than the one before: each line takes 10.
    qint64 now = 0;
    ProfilerEntries entries{[this] { return now += 10; }, [] { return true; }};
    std::unique_ptr<AOracleConnection> target;
    std::unique_ptr<ProfilerEvents> events;
    std::unique_ptr<AOracleProfiler> profiler;
};

// Each line of the unit is filed with its count and total: the loop's lines twice, at half
// their total each; the block's own lines file nothing.
TEST_F(ProfilerEngine, LinesOfTheUnitGetTheirCountAndTime) {
    run(loopInUnit());
    ASSERT_TRUE(events->waitForEnd());
    EXPECT_THAT(figures(), ElementsAre("1:1/10", "2:2/20", "3:2/20", "5:1/10"));
    EXPECT_EQ(entries.GetRecords().size(), 4u);
    EXPECT_THAT(events->lines(), ElementsAre(text(305), text(32901), text(32903), text(304)));
    EXPECT_THAT(boxes.texts(), IsEmpty());
}

// The profiled run leaves debugging off in the grid's session: DEBUG_OFF's own program runs
// through while the worker is still attached, so a plain block afterwards waits for nobody.
TEST_F(ProfilerEngine, TheSessionIsLeftWithDebuggingOff) {
    run(loopInUnit());
    ASSERT_TRUE(events->waitForEnd());
    const auto targetLog = FakeOracle::executed(0);
    const auto call = std::find(targetLog.begin(), targetLog.end(), Call.toStdString());
    ASSERT_NE(call, targetLog.end());
    EXPECT_THAT(std::vector<std::string>(call + 1, targetLog.end()),
                Contains("BEGIN   DBMS_DEBUG.DEBUG_OFF; END;"));
    const auto debugLog = FakeOracle::executed(1);
    ASSERT_FALSE(debugLog.empty());
    EXPECT_EQ(debugLog.back(), DebugBlocks::Detach);
    EXPECT_EQ(countOf(debugLog, DebugBlocks::Synchronize), 2);
    EXPECT_GE(countOf(debugLog, DebugBlocks::RunFree), 1);
    EXPECT_THAT(FakeOracle::refusedCalls(), IsEmpty());
    EXPECT_TRUE(target->GetDebuggerString().isEmpty());
}

TEST_F(ProfilerEngine, ASecondRunStartsEmpty) {
    run(loopInUnit());
    ASSERT_TRUE(events->waitForEnd());
    profiler.reset();
    run(loopInUnit("APP", "P2"), QStringLiteral("BEGIN APP.P2; NULL; END;"));
    ASSERT_TRUE(events->waitForEnd());
    EXPECT_THAT(figures(), IsEmpty());
    EXPECT_THAT(figures(QStringLiteral("APP.P2,1")), ElementsAre("1:1/10", "2:2/20", "3:2/20", "5:1/10"));
}

// Break during the run aborts the program at its next event; the statement fails, and the
// profile ends with its line.
TEST_F(ProfilerEngine, BreakAbortsTheProgram) {
    Program program = loopInUnit();
    program.abortCode = 6510;
    program.abortText = "PL/SQL: unhandled user-defined exception";
    script(program);
    target = logOn();
    events = std::make_unique<ProfilerEvents>();
    profiler = std::make_unique<AOracleProfiler>(*events, entries, 1, 0);
    events->onLine = [this](const QString& line) {
        if (line == text(32901)) {
            profiler->Break();
        }
    };
    profiler->Start(target.get(), Call, false);
    ASSERT_TRUE(events->waitForEnd());
    const QStringList lines = events->lines();
    EXPECT_TRUE(lines.join(u'|').contains(QStringLiteral("6510"))) << lines.join(u'|').toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.back(), text(304));
    EXPECT_EQ(countOf(FakeOracle::executed(1), DebugBlocks::Abort), 1);
    EXPECT_THAT(FakeOracle::refusedCalls(), IsEmpty());
}

TEST_F(ProfilerEngine, AFailedContinueEndsTheProfileAfterOneAbort) {
    FakeOracle::everySession()
        .on(DebugBlocks::ProfileStep)
        .outBinds({std::string("29"), std::string("1"), std::string("0"), std::string("9"), std::string("P1"),
                   std::string("APP"), std::string("1"), std::string("1")});
    run(loopInUnit());
    ASSERT_TRUE(events->waitForEnd());
    EXPECT_EQ(countOf(FakeOracle::executed(1), DebugBlocks::ProfileStep), 1);
    EXPECT_EQ(countOf(FakeOracle::executed(1), DebugBlocks::Abort), 1);
    EXPECT_EQ(state.GetProfilerDebugError(), 29);
    ASSERT_FALSE(events->lines().isEmpty());
    EXPECT_EQ(events->lines().back(), text(304));
}

// Nothing runs when the debug session cannot be had: the statement would wait for a debugger
// that never comes.
TEST_F(ProfilerEngine, WithoutADebugSessionNothingRuns) {
    {
        SCOPED_TRACE("the debug session cannot log on");
        target = logOn();
        FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
        run(loopInUnit());
        ASSERT_TRUE(events->waitForEnd());
        EXPECT_THAT(FakeOracle::executed(0), Not(Contains(Call.toStdString())));
        EXPECT_EQ(events->lines().size(), 2) << events->lines().join(u'|').toStdString();
        EXPECT_TRUE(target->GetDebuggerString().isEmpty());
        profiler.reset();
        target.reset();
    }
    {
        SCOPED_TRACE("the package gives no session id");
        FakeOracle::reset();
        FakeOracle::everySession()
            .on("BEGIN    :1 := DBMS_DEBUG.INITIALIZE(NULL); END;")
            .outBinds({std::string("")});
        run(loopInUnit());
        ASSERT_TRUE(events->waitForEnd());
        EXPECT_THAT(FakeOracle::executed(0), Not(Contains(Call.toStdString())));
        EXPECT_THAT(boxes.texts(), ElementsAre(text(306)));
        EXPECT_THAT(events->lines(), IsEmpty());
    }
}

} // namespace

// With the dictionary the profiled block runs HR's stored procedures: their lines are filed,
// the block's own are not. (The run is the server's: SECURE_DML lets it through at any hour, and
// the history's row ends after it begins, as its check asks.)
TEST_F(ProfilerEngine, TheStoredUnitsLinesAreFiledFromTheirSource) {
    ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
    target = std::make_unique<AOracleConnection>();
    ASSERT_EQ(target->connect(QStringLiteral("HR"), QStringLiteral("hr"), QStringLiteral("ORCL")), 0);
    QString anyTime = QString::fromLatin1(SecureDmlAnyTime);
    AOracleCursor replaced(target.get(), &anyTime, 0);
    ASSERT_EQ(replaced.execute(), 0);
    replaced.close();
    events = std::make_unique<ProfilerEvents>();
    profiler = std::make_unique<AOracleProfiler>(*events, entries, 1, 0);
    profiler->Start(
        target.get(),
        QStringLiteral("BEGIN\n  secure_dml;\n  add_job_history(100, SYSDATE - 1, SYSDATE, 'IT_PROG', "
                       "60);\n  secure_dml;\nEND;"),
        false);
    ASSERT_TRUE(events->waitForEnd());
    // SECURE_DML's heading, IF and END, twice; ADD_JOB_HISTORY's heading, INSERT and END.
    EXPECT_THAT(figures(QStringLiteral("HR.SECURE_DML,1")), ElementsAre("1:2/20", "5:2/20", "9:2/20"));
    EXPECT_THAT(figures(QStringLiteral("HR.ADD_JOB_HISTORY,1")), ElementsAre("11:1/10", "13:1/10", "1:1/10"));
    EXPECT_THAT(figures(QStringLiteral(".,1")), IsEmpty());
}
