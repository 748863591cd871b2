#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/ABreakpointList.h"
#include "DockableWindow/ACallstackTree.h"
#include "DockableWindow/AWatchList.h"
#include "FakeDbmsDebug.h"
#include "FakeOracleClient.h"
#include "Grid/CMyGridView.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Profiler/DebugRunNotices.h"
#include "SqlWindowFixture.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "support/QtPrinting.h"
#include "support/Screens.h"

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

Variable scalar(const std::string& name, std::optional<std::string> value) {
    return {name, std::move(value), VariableKind::Scalar, {}};
}

// An anonymous block calls APP.P1, which calls a function of APP.PKG's body.
//   block: 1 BEGIN  2 APP.P1;  3 END;   P1: 1 BEGIN 2 x := APP.PKG.F;   body: 3 v := ...; 4 RETURN v;
Program callProgram() {
    Program program;
    program.units = {
        {"", "", 1, 1, {1, 2, 3}, true, {}},
        {"APP", "P1", 1, 7, {1, 2}, true, {}},
        {"APP", "PKG", 2, 11, {3, 4}, true, {scalar("g_count", "7")}},
    };
    const std::vector<Variable> locals = {scalar("v_text", "abc"), scalar("v_null", std::nullopt)};
    program.trace = {
        {EventKind::Line, 0, 1, 1, {}},     {EventKind::Line, 0, 2, 1, {}},
        {EventKind::Enter, 1, 1, 2, {}},    {EventKind::Line, 1, 1, 2, {}},
        {EventKind::Line, 1, 2, 2, {}},     {EventKind::Enter, 2, 3, 3, {}},
        {EventKind::Line, 2, 3, 3, locals}, {EventKind::Line, 2, 4, 3, locals},
        {EventKind::Return, 1, 2, 2, {}},   {EventKind::Return, 0, 2, 1, {}},
        {EventKind::Line, 0, 3, 1, {}},
    };
    return program;
}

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
        new AOracleWatchList({QStringLiteral("APP"), QStringLiteral("PKG"), QStringLiteral("2"),
                              QString::fromLatin1(variable), QStringLiteral("115")});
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

TEST_F(DebuggerWindowsRun, AStopFillsTheCallStackTheWatchedValuesAndTheBreakpointsStatus) {
    AOracleUtil::AddBreakpoint(nullptr, QStringLiteral("APP"), QStringLiteral("PKG"), QStringLiteral("2"),
                               QStringLiteral("3"), QStringLiteral("-1"), 115, 1);
    AOracleUtil::AddBreakpoint(nullptr, QStringLiteral("APP"), QStringLiteral("PKG"), QStringLiteral("2"),
                               QStringLiteral("1"), QStringLiteral("-1"), 115, 1);
    watch("v_text");
    watch("v_null");
    ABreakpointListCtrl& breakpointRows = *frame->GetBreakpointList()->GetListCtrl();
    AWatchListCtrl& values = *frame->GetWatchList()->GetListCtrl();
    breakpointRows.RefreshEntries();
    values.RefreshEntries();
    EXPECT_EQ(column(breakpointRows, 2), QStringList({"Unchecked", "Unchecked"}));

    script(callProgram());
    target = std::make_unique<AOracleConnection>();
    ASSERT_EQ(target->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")), 0);
    auto run = std::make_unique<CUIThreadOracleDebugger>(events);
    run->SetTheParameter(target.get(), QStringLiteral("BEGIN APP.P1; END;"), 0, true);
    grid = std::make_unique<CMyGridView>();
    app->State().SetTheGrid(grid.get());
    grid->StartDebugRun(std::move(run));
    debugger = grid->GetTheDebuggerThread();
    ASSERT_TRUE(WaitFor([&] { return events.stops.load() == 1; }));
    // The server took the breakpoint on an executable line and refused the other.
    EXPECT_EQ(column(breakpointRows, 1), QStringList({"1", "3"}));
    EXPECT_EQ(column(breakpointRows, 2), QStringList({"Invalid", "Valid"}));

    debugger->SetNextSignal(RunSignal);
    ASSERT_TRUE(WaitFor([&] { return events.stops.load() == 2; }));
    QStringList chain;
    const QTreeWidget& stack = *frame->GetCallstackTree()->GetTreeCtrl();
    for (const QTreeWidgetItem* item = stack.topLevelItem(0); item != nullptr; item = item->child(0)) {
        chain << item->text(0);
    }
    EXPECT_EQ(chain, QStringList({"1: ANONYMOUS BLOCK line 2", "2: APP.P1 line 2", "3: APP.PKG line 3"}));
    // The window's own empty entry, made when it opened, is never read.
    EXPECT_EQ(column(values, AWatchListCtrl::Variable), QStringList({"v_null", "v_text", "(unknown)"}));
    EXPECT_EQ(column(values, AWatchListCtrl::Value), QStringList({"(null)", "abc", "<Variable not found>"}));
    grabToPng(frame, QStringLiteral("debugger-windows-at-a-stop"));

    // Deleting the breakpoint in the window deletes it on the server while the program waits.
    ASSERT_EQ(breakpoints(0).size(), 1u);
    breakpointRows.topLevelItem(1)->setSelected(true);
    QTest::keyClick(&breakpointRows, Qt::Key_Delete);
    EXPECT_EQ(column(breakpointRows, 1), QStringList({"1"}));
    EXPECT_TRUE(WaitFor([&] { return breakpoints(0).empty(); }));

    debugger->SetNextSignal(StopSignal);
    ASSERT_TRUE(WaitFor([&] { return events.ended.load(); }));
    app->State().SetTheGrid(nullptr);
    // The call stack keeps the last stop.
    EXPECT_EQ(stack.topLevelItemCount(), 1);
}

} // namespace
