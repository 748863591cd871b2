#include "Thread/UIThreadOracleExecute.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/Oracle/OracleTest.h"
#include "Tree/HandOverState.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

using FakeOracle::everySession;
using Outcome = CUIThreadOracleExecute::Outcome;

const std::string Statement = "CREATE OR REPLACE PROCEDURE scott.p IS\nBEGIN\n   NULL;\nEND;";
constexpr auto Patience = std::chrono::seconds(20);

// A compile run on the stand-in: the editor's session is the test's first logon, the run's own
// the second.
class CompileThreadTest : public OracleTest {
protected:
    void SetUp() override { editor = logOn(); }

    // Starts the run; the debugger's step is recorded with the session it was given.
    void Start() {
        thread.InitThread(
            editor.get(), [] { return QString::fromStdString(Statement); },
            [this](AOracleConnection* session) {
                prepared.push_back(session);
                return 1;
            },
            [this](const Outcome& outcome) { ended.set_value(outcome); });
        thread.Create(0);
    }
    Outcome End() {
        std::future<Outcome> end = ended.get_future();
        EXPECT_EQ(end.wait_for(Patience), std::future_status::ready);
        return end.get();
    }

    std::unique_ptr<AOracleConnection> editor;
    std::vector<AOracleConnection*> prepared;
    std::promise<Outcome> ended;
    CUIThreadOracleExecute thread;
};

struct RunCase {
    const char* name;
    // Scripts the stand-in; empty when the statement simply succeeds.
    void (*script)();
    bool saved;
    QStringList lines;
    bool sent;
    // The debugger's second compile ran: after a save of a valid unit only.
    bool prepared;
};

// A test's listing names its case.
void PrintTo(const RunCase& row, std::ostream* out) {
    *out << row.name;
}

const QString Saved = QStringLiteral("Stored Unit has been saved.");

const RunCase runCases[] = {
    {"StoredWithoutErrors", [] {}, true, {Saved}, true, true},
    // A unit created with compile errors is stored (invalid): the server answers success with
    // information, which is the run's line instead of "saved"; the errors are listed from the
    // dictionary afterwards, and nothing is compiled again for the debugger.
    {"StoredWithCompileErrors",
     [] { everySession().on(Statement).warning(24344, "ORA-24344: success with compilation error"); },
     true,
     {QStringLiteral("ORA-24344: success with compilation error")},
     true,
     false},
    // A refused statement does not read as saved.
    {"RefusedByTheServer",
     [] { everySession().on(Statement).error(1031, "ORA-01031: insufficient privileges"); },
     false,
     {QStringLiteral("ORA-01031: insufficient privileges")},
     true,
     false},
    {"RunSessionRefusedAtLogon",
     [] { FakeOracle::refuseNextLogon(1017, "ORA-01017: invalid username/password; logon denied"); },
     false,
     {Strings::load(StringId::OraclePasswordWrong)},
     false,
     false},
};

class CompileRunTest : public CompileThreadTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(CompileRunTest, RunsOnASessionOfItsOwnAndReportsOnlyWhatHappened) {
    const RunCase& run = GetParam();
    run.script();
    Start();
    const Outcome outcome = End();
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcome.saved, run.saved);
    EXPECT_EQ(texts(outcome.lines), texts(run.lines));
    // Nothing ran on the editor's session; the run's session is logged off and holds nothing.
    EXPECT_TRUE(FakeOracle::executed(0).empty());
    EXPECT_EQ(FakeOracle::executed(1),
              run.sent ? std::vector<std::string>{Statement} : std::vector<std::string>{});
    EXPECT_FALSE(FakeOracle::isLoggedOn(1));
    EXPECT_EQ(FakeOracle::preparedStatements(), 0);
    // The debugger's second compile follows a save only, on the run's own session.
    EXPECT_EQ(prepared.size(), run.prepared ? 1U : 0U);
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Runs, CompileRunTest, ::testing::ValuesIn(runCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompileThreadTest, ABreakDuringTheCompileEndsTheRunAndLogsItsSessionOff) {
    everySession().on(Statement).blockUntilBreak();
    Start();
    for (int i = 0; i < 2000 && FakeOracle::executed(1).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(FakeOracle::executed(1), std::vector<std::string>{Statement});
    thread.Cancel();
    const Outcome outcome = End();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(outcome.lines.isEmpty());
    EXPECT_TRUE(prepared.empty());
    EXPECT_FALSE(FakeOracle::isLoggedOn(1));
    EXPECT_EQ(FakeOracle::preparedStatements(), 0);
}

TEST_F(CompileThreadTest, ABreakBeforeTheStatementIsSentKeepsItUnsent) {
    thread.Cancel();
    Start();
    const Outcome outcome = End();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(FakeOracle::executed(1).empty());
    EXPECT_FALSE(FakeOracle::isLoggedOn(1));
    EXPECT_EQ(FakeOracle::preparedStatements(), 0);
}

// The application's list of compile threads, as the editors start and clean them up.
class ExecuteThreadListTest : public CompileThreadTest {
protected:
    void SetUp() override {
        CompileThreadTest::SetUp();
        HandOverState::SetApplication(&state);
    }
    void TearDown() override {
        for (CUIThreadOracleExecute* started : state.GetExecuteThreadList().TakeAll()) {
            delete started;
        }
        HandOverState::SetApplication(nullptr);
    }
    HandOverState state;
};

TEST_F(ExecuteThreadListTest, AStartedThreadStaysListedUntilItsEndIsHandledAndItsRunHasReturned) {
    std::promise<void> ended;
    CUIThreadOracleExecute* started = AOracleUtil().ExecuteThreadStatement(
        editor.get(), [] { return QString::fromStdString(Statement); }, {}, nullptr,
        [&ended](const Outcome&) { ended.set_value(); });
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(state.GetExecuteThreadList().Snapshot(), std::vector<CUIThreadOracleExecute*>{started});
    ASSERT_EQ(ended.get_future().wait_for(Patience), std::future_status::ready);
    for (int i = 0; i < 2000 && started->IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Its editor has not taken the end yet: a Break of that editor may still reach it.
    EXPECT_EQ(AOracleUtil::RemoveFinishedExecuteThreads(), 1);
    started->SetEndTaken();
    EXPECT_EQ(AOracleUtil::RemoveFinishedExecuteThreads(), 0);
    EXPECT_EQ(state.GetExecuteThreadList().GetCount(), 0);
    EXPECT_EQ(FakeOracle::executed(1), std::vector<std::string>{Statement});
}

} // namespace
