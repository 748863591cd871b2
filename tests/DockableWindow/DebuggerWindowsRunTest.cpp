#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/ABreakpointList.h"
#include "DockableWindow/ACallstackTree.h"
#include "DockableWindow/AWatchList.h"
#include "FakeDbmsDebug.h"
#include "FakeOracleClient.h"
#include "Grid/CMyGridView.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Profiler/DebugRunNotices.h"
#include "SqlWindowFixture.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "support/QtPrinting.h"
#include "support/Screens.h"
#include "support/SecureDmlAnyTime.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <atomic>

namespace {

using namespace FakeOracle::Debug;

// The events of a debug run handed to the main frame's debugger windows on the user-interface
// thread, as the result grid hands them on.
class WindowEvents : public QObject, public DebuggerEvents {
public:
    void Position(const DebugPosition&, bool, bool) override {}
    void Stopped(const DebugPosition&, const QString& backtrace, const std::vector<WatchValue>& values,
                 int) override {
        post([this, backtrace, values] {
            emit DebugRunNotices::Instance().stopped({}, backtrace, values, 0);
            ++stops;
        });
    }
    void BreakpointSent(const BreakpointKey& key, int number) override {
        post([key, number] { emit DebugRunNotices::Instance().breakpointSent(key, number); });
    }
    void RunToCursorRefused(const BreakpointKey&) override {}
    void ValueRead(const WatchValue& value) override {
        post([value] { emit DebugRunNotices::Instance().valueRead(value); });
    }
    void StubBusy(bool) override {}
    void OutputLine(const QString&) override {}
    void RunEnded(int) override {
        post([this] {
            emit DebugRunNotices::Instance().runEnded(0);
            ended = true;
        });
    }

    std::atomic<int> stops{0};
    std::atomic<bool> ended{false};

private:
    template <typename Fn> void post(Fn fn) {
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
    }
};

// HR's call block: SECURE_DML, then ADD_JOB_HISTORY, whose stored source the dictionary holds.
const QString Block = QStringLiteral(
    "BEGIN\n  secure_dml;\n  add_job_history(100, TRUNC(SYSDATE), TRUNC(SYSDATE), 'IT_PROG', 60);\nEND;");

constexpr int StopSignal = 2;
constexpr int RunSignal = 4;

bool WaitFor(const std::function<bool()>& condition) {
    for (int round = 0; round < 500 && !condition(); ++round) {
        QTest::qWait(20);
    }
    return condition();
}

// The started program with its three debugger windows shown, on the scripted Oracle client.
class DebuggerWindowsRun : public SqlWindowFixture {
protected:
    void SetUp() override {
        useClientLibrary(QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        SqlWindowFixture::SetUp();
        for (int command : {CommandId::ViewWatchlist, CommandId::ViewBreakpoints, CommandId::ViewCallstack}) {
            frame->RunCommand(command);
        }
    }
    void TearDown() override {
        if (debugger && !WaitFor([&] { return events.ended.load(); })) {
            debugger->SetNextSignal(StopSignal);
            WaitFor([&] { return events.ended.load(); });
        }
        grid.reset();
        target.reset();
        AOracleUtil::DeleteAllBreakpoints();
        AOracleUtil::DeleteAllWatchList();
        SqlWindowFixture::TearDown();
        useClientLibrary(QString());
    }

    void watch(const char* variable) {
        new AOracleWatchList({QStringLiteral("HR"), QStringLiteral("ADD_JOB_HISTORY"), QStringLiteral("1"),
                              QString::fromLatin1(variable), QStringLiteral("118")});
    }
    void breakpoint(const char* line) {
        AOracleUtil::AddBreakpoint(nullptr, QStringLiteral("HR"), QStringLiteral("ADD_JOB_HISTORY"),
                                   QStringLiteral("1"), QString::fromLatin1(line), QStringLiteral("-1"), 118,
                                   1);
    }
    // A run of the block in the grid, as F9 starts it in debug mode.
    void startRun() {
        events.stops = 0;
        events.ended = false;
        auto run = std::make_unique<CUIThreadOracleDebugger>(events);
        run->SetTheParameter(target.get(), Block, 0, true);
        grid->StartDebugRun(std::move(run));
        debugger = grid->GetTheDebuggerThread();
    }
    QStringList column(const QTreeWidget& list, int column) const {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            texts << list.topLevelItem(row)->text(column);
        }
        return texts;
    }

    FakeOracle::Scope fake;
    WindowEvents events;
    std::unique_ptr<AOracleConnection> target;
    // The run belongs to the grid of the target's session, as the debugger's runner leaves it.
    std::unique_ptr<CMyGridView> grid;
    CUIThreadOracleDebugger* debugger = nullptr;
};

// Every run of the block halts at the breakpoint the user set on the procedure and fills the
// call stack, the watched arguments and the breakpoints' status from the stored code.
TEST_F(DebuggerWindowsRun, EveryRunStopsAtTheBreakpointAndFillsTheCallStackTheValuesAndTheStatus) {
    ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
    breakpoint("11");
    breakpoint("1");
    watch("P_EMP_ID");
    watch("P_JOB_ID");
    ABreakpointListCtrl& breakpointRows = *frame->GetBreakpointList()->GetListCtrl();
    AWatchListCtrl& values = *frame->GetWatchList()->GetListCtrl();
    breakpointRows.RefreshEntries();
    values.RefreshEntries();
    EXPECT_EQ(column(breakpointRows, 2), QStringList({"Unchecked", "Unchecked"}));

    target = std::make_unique<AOracleConnection>();
    ASSERT_EQ(target->connect(QStringLiteral("HR"), QStringLiteral("hr"), QStringLiteral("ORCL")), 0);
    // The block's SECURE_DML runs as the server runs it: let through at any hour.
    QString anyTime = QString::fromLatin1(SecureDmlAnyTime);
    AOracleCursor replaced(target.get(), &anyTime, 0);
    ASSERT_EQ(replaced.execute(), 0);
    replaced.close();
    grid = std::make_unique<CMyGridView>();
    app->State().SetTheGrid(grid.get());
    const QTreeWidget& stack = *frame->GetCallstackTree()->GetTreeCtrl();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        startRun();
        ASSERT_TRUE(WaitFor([&] { return events.stops.load() == 1; }));
        // The server took the breakpoint on the INSERT and refused the one on the heading.
        EXPECT_EQ(column(breakpointRows, 1), QStringList({"1", "11"}));
        EXPECT_EQ(column(breakpointRows, 2), QStringList({"Invalid", "Valid"}));

        debugger->SetNextSignal(RunSignal);
        ASSERT_TRUE(WaitFor([&] { return events.stops.load() == 2; }));
        QStringList chain;
        for (const QTreeWidgetItem* item = stack.topLevelItem(0); item != nullptr; item = item->child(0)) {
            chain << item->text(0);
        }
        EXPECT_EQ(chain, QStringList({"1: ANONYMOUS BLOCK line 3", "2: HR.ADD_JOB_HISTORY line 11"}));
        // The newest entry first; the window's own empty entry, made when it opened, is never read.
        EXPECT_EQ(column(values, AWatchListCtrl::Variable),
                  QStringList({"P_JOB_ID", "P_EMP_ID", "(unknown)"}));
        EXPECT_EQ(column(values, AWatchListCtrl::Value),
                  QStringList({"IT_PROG", "100", "<Variable not found>"}));
        if (run == 0) {
            grabToPng(frame, QStringLiteral("debugger-windows-at-a-stop"));
            debugger->SetNextSignal(RunSignal);
            ASSERT_TRUE(WaitFor([&] { return events.ended.load(); }));
            continue;
        }
        // Deleting the breakpoint in the window deletes it on the server while the program waits.
        ASSERT_EQ(breakpoints(0).size(), 1u);
        breakpointRows.topLevelItem(1)->setSelected(true);
        QTest::keyClick(&breakpointRows, Qt::Key_Delete);
        EXPECT_EQ(column(breakpointRows, 1), QStringList({"1"}));
        EXPECT_TRUE(WaitFor([&] { return breakpoints(0).empty(); }));
        debugger->SetNextSignal(StopSignal);
        ASSERT_TRUE(WaitFor([&] { return events.ended.load(); }));
    }
    app->State().SetTheGrid(nullptr);
    // The call stack keeps the last stop.
    EXPECT_EQ(stack.topLevelItemCount(), 1);
}

} // namespace
