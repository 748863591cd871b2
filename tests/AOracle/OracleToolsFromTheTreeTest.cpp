#include "DockableWindow/ABreakpointList.h"
#include "DockableWindow/ABreakpointListCtrl.h"
#include "OracleToolsFixture.h"
#include "ReadAsOtherSession.h"
#include "Shell/CMainFrame.h"
#include "support/Screens.h"
#include "support/StandInBreaks.h"

#include <QTest>
#include <optional>
#include <ostream>
#include <regex>

namespace {

// The new connection node has the focus while it logs on; once the server has let it in, the
// commands of its connection are offered without the user having to click it again.
TEST_F(OracleToolsFromTheTreeTest, TheNodeJustLoggedOnOffersItsConnectionsCommands) {
    ATreeElement* root = Unit("SYSTEM", "manager", {});
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(bar->GetCurrentElement(), root);
    frame->GetCommandRouter()->Refresh();
    for (int command : {CommandId::SessionManager, CommandId::LockManager, CommandId::InstanceManager,
                        CommandId::DatabaseMonitor, CommandId::ExplainPlan, CommandId::DatabaseSize,
                        CommandId::Disconnect, CommandId::Debugger, CommandId::Profiler}) {
        EXPECT_TRUE(Action(command)->isEnabled()) << command;
    }
}

// Browse data on a table opens its grid with the table's columns as the headers, whether the
// schema holds rows for it or not; a table without rows is an empty grid, never an error.
TEST_F(OracleToolsFromTheTreeTest, BrowseDataShowsTheTablesColumnsWithOrWithoutRows) {
    ATreeElement* tables = Unit("HR", "hr", {"Schemas", "HR", "Tables"});
    ASSERT_NE(tables, nullptr) << qPrintable(Output());
    const struct {
        const char* table;
        QStringList header;
        int rows; // the header row included
    } cases[] = {{"COUNTRIES", {"COUNTRY_ID", "COUNTRY_NAME", "REGION_ID"}, 1},
                 {"REGIONS", {"REGION_ID", "REGION_NAME"}, 5}};
    for (const auto& c : cases) {
        ATreeElement* node = Below(tables, {QString::fromLatin1(c.table)});
        ASSERT_NE(node, nullptr) << c.table;
        const std::optional<Browsed> browsed = BrowseData(node);
        ASSERT_TRUE(browsed) << c.table << qPrintable(Output()) << qPrintable(boxes->texts().join(u'\n'));
        EXPECT_NE(qobject_cast<CBrowseChildFrame*>(activeWindow()), nullptr) << c.table;
        EXPECT_EQ(browsed->header, c.header) << c.table;
        EXPECT_EQ(browsed->rows, c.rows) << c.table;
        EXPECT_FALSE(Output().contains(QStringLiteral("ORA-"))) << qPrintable(Output());
        EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
        delete activeWindow();
    }
}

// Browse data on OE's object view opens its grid with the view's columns, empty as its tables are.
TEST_F(OracleToolsFromTheTreeTest, BrowseDataOnAnObjectViewShowsItsColumns) {
    ATreeElement* node = Unit("OE", "oe", {"Schemas", "OE", "Views", "OC_INVENTORIES"});
    ASSERT_NE(node, nullptr) << qPrintable(Output());
    const std::optional<Browsed> browsed = BrowseData(node);
    ASSERT_TRUE(browsed) << qPrintable(Output()) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(browsed->header, QStringList({"PRODUCT_ID", "WAREHOUSE", "QUANTITY_ON_HAND"}));
    EXPECT_EQ(browsed->rows, 1);
    EXPECT_FALSE(Output().contains(QStringLiteral("ORA-"))) << qPrintable(Output());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// What the user types into the execution wizard for the call block run under the debugger, and
// what the run leaves behind.
struct DebuggedCall {
    const char* name;
    // The values typed for the arguments on the wizard's page of values; none typed, the block
    // calls with the values an empty entry gives.
    std::vector<std::pair<QString, QString>> values;
    // The value of the watched P_EMP_ID at the INSERT.
    QString watched;
    // The lines the output window shows once the run has ended, and a line it must not show.
    QStringList ending;
    QString absent;
    // The rows of JOB_HISTORY another session reads after the run.
    QStringList history;
};

// The case by its name in the test's output.
void PrintTo(const DebuggedCall& call, std::ostream* out) {
    *out << call.name;
}

class WizardsCallBlockUnderTheDebuggerTest : public OracleToolsFromTheTreeTest,
                                             public ::testing::WithParamInterface<DebuggedCall> {};

// Debug mode switched on at the procedure's node, the call block the execution wizard wrote, with
// a COMMIT after the call, runs under the debugger: it halts at its first line, steps into the
// procedure, stops at the breakpoint set there with F8 and shows the watched argument, and runs
// to its end.
TEST_P(WizardsCallBlockUnderTheDebuggerTest, TheWizardsCallBlockRunsUnderTheDebuggerIntoTheProcedure) {
    const DebuggedCall& c = GetParam();
    ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"});
    ASSERT_NE(unit, nullptr);
    for (int command : {CommandId::ViewWatchlist, CommandId::ViewBreakpoints, CommandId::ViewCallstack}) {
        frame->RunCommand(command);
    }
    bar->SelectAndMakeCurrent(unit->GetEntry());
    ASSERT_TRUE(Trigger(CommandId::Debugger));
    ASSERT_TRUE(Eventually([this] { return frame->GetDebuggerMode(); })) << qPrintable(Output());
    CSampleView* block = CallBlockOf(unit, c.values, AOracleProcWizard1::CommitId);
    ASSERT_NE(block, nullptr);
    const QStringList text = lines();
    const int call =
        int(text.indexOf(QStringLiteral(
            "   hr.add_job_history(p_emp_id, p_start_date, p_end_date, p_job_id, p_department_id);"))) +
        1;
    ASSERT_GT(call, 0) << qPrintable(text.join(u'\n'));
    ASSERT_TRUE(text.contains(QStringLiteral("   COMMIT;"))) << qPrintable(text.join(u'\n'));
    Run(block);
    ASSERT_TRUE(Eventually([block] { return ExecutionLine(block) > 0 && block->GetBusy() == 0; }))
        << qPrintable(Output());
    EXPECT_TRUE(frame->GetDebuggerRunning());
    // Step into, line by line, to the call and into the procedure.
    for (int step = 0; step < 20 && ExecutionLine(block) != 0; ++step) {
        const int from = ExecutionLine(block);
        ASSERT_TRUE(Trigger(CommandId::DebugStepInto));
        // The next line of the block, or none once the program has gone into the procedure.
        ASSERT_TRUE(Eventually([block, from] {
            const int now = ExecutionLine(block);
            return now != from && (now == 0 || block->GetBusy() == 0);
        })) << qPrintable(Output());
        EXPECT_LE(ExecutionLine(block), call);
    }
    ASSERT_TRUE(HaltsInUnitAt(QStringLiteral("ADD_JOB_HISTORY"), 1)) << qPrintable(Output());
    CSampleView* procedure = UnitEditor(QStringLiteral("ADD_JOB_HISTORY"));

    // The argument watched, typed in the watch window while the procedure's editor is the active
    // one; a breakpoint on the INSERT with F8 there.
    auto* watches = frame->findChild<AWatchListCtrl*>();
    ASSERT_NE(watches, nullptr);
    frame->GetMdiArea()->setActiveSubWindow(AChildFrm::FrameOf(procedure));
    procedure->GetArea()->setFocus();
    watches->setFocus();
    QTest::keyClick(watches, Qt::Key_Insert);
    QTest::keyClick(watches, Qt::Key_P);
    auto* name =
        qobject_cast<QLineEdit*>(watches->indexWidget(watches->model()->index(0, AWatchListCtrl::Variable)));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("_emp_id"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(Eventually(
        [watches] { return watches->topLevelItem(0)->text(AWatchListCtrl::Variable) == u"p_emp_id"; }));
    procedure->SetCursorPos(QPoint(0, 10));
    procedure->SetSelection(QPoint(0, 10), QPoint(0, 10));
    procedure->GetArea()->setFocus();
    ASSERT_TRUE(Trigger(CommandId::DebugBreakpoint));
    ASSERT_TRUE(Trigger(CommandId::DebugGo));
    ASSERT_TRUE(HaltsInUnitAt(QStringLiteral("ADD_JOB_HISTORY"), 11)) << qPrintable(Output());
    EXPECT_NE(procedure->GetTheLineFlags(10) & LineFlag::Breakpoint, 0u);
    EXPECT_TRUE(Eventually([watches, &c] {
        return watches->topLevelItem(0)->text(AWatchListCtrl::Variable) == u"p_emp_id" &&
               watches->topLevelItem(0)->text(AWatchListCtrl::Value) == c.watched;
    })) << qPrintable(watches->topLevelItem(0)->text(AWatchListCtrl::Value));

    ASSERT_TRUE(Trigger(CommandId::DebugGo));
    ASSERT_TRUE(Eventually([this] { return !frame->GetDebuggerRunning(); })) << qPrintable(Output());
    for (const QString& line : c.ending) {
        EXPECT_TRUE(Eventually([this, &line] { return Output().contains(line); })) << qPrintable(Output());
    }
    EXPECT_FALSE(Output().contains(c.absent)) << qPrintable(Output());
    // The dates as the session shows them.
    const QString history =
        QStringLiteral("SELECT employee_id || ' ' || start_date || ' ' || end_date || ' ' || "
                       "job_id || ' ' || department_id FROM hr.job_history");
    EXPECT_TRUE(Eventually([&history, &c] { return ReadAsOtherSession(history) == c.history; }))
        << qPrintable(ReadAsOtherSession(history).join(u'|'));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

const DebuggedCall DebuggedCalls[] = {
    // Valid values: the procedure's INSERT goes in, the run ends normally and the block's COMMIT
    // keeps the row for every session.
    {"ValidArguments",
     {{"P_EMP_ID", "104"},
      {"P_START_DATE", "JAN-01-2020 00:00:00"},
      {"P_END_DATE", "DEC-31-2021 00:00:00"},
      {"P_JOB_ID", "IT_PROG"},
      {"P_DEPARTMENT_ID", "60"}},
     QStringLiteral("104"),
     {QStringLiteral("Oracle stored unit has ended ..."),
      QStringLiteral("Stored unit has been debugged ...")},
     QStringLiteral("ORA-"),
     {QStringLiteral("104 01-JAN-20 31-DEC-21 IT_PROG 60")}},
    // The arguments left empty: the INSERT fails on the NOT NULL columns as on a server, the run
    // ends with the server's error and nothing is committed.
    {"EmptyArguments",
     {},
     QStringLiteral("0"),
     {QStringLiteral("ORA-01400: cannot insert NULL into (\"HR\".\"JOB_HISTORY\"."),
      QStringLiteral("Stored unit has been debugged ...")},
     QStringLiteral("Oracle stored unit has ended ..."),
     {}},
};

INSTANTIATE_TEST_SUITE_P(Arguments, WizardsCallBlockUnderTheDebuggerTest, ::testing::ValuesIn(DebuggedCalls),
                         [](const ::testing::TestParamInfo<DebuggedCall>& info) {
                             return std::string(info.param.name);
                         });

// The procedure's editor opened from the tree edits that procedure: a breakpoint set there with a
// double click before the run is the procedure's, and the run halts on it in that same editor.
TEST_F(OracleToolsFromTheTreeTest, ABreakpointSetBeforeTheRunInTheEditorFromTheTreeHaltsTheRunThere) {
    ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"});
    ASSERT_NE(unit, nullptr);
    frame->RunCommand(CommandId::ViewBreakpoints);
    ASSERT_TRUE(DebuggerOn(unit)) << qPrintable(Output());
    Open(unit);
    CSampleView* procedure = activeEditor();
    ASSERT_NE(procedure, nullptr);
    // The INSERT on line 11.
    DoubleClickLine(procedure, 11);
    ASSERT_NE(procedure->GetTheLineFlags(10) & LineFlag::Breakpoint, 0u);
    CSampleView* block = CallBlockOf(unit, {}, AOracleProcWizard1::RollbackId);
    ASSERT_NE(block, nullptr);
    const int windows = windowCount();
    Run(block);
    ASSERT_TRUE(Eventually([block] { return ExecutionLine(block) > 0 && block->GetBusy() == 0; }))
        << qPrintable(Output());
    ASSERT_TRUE(Trigger(CommandId::DebugGo));
    EXPECT_TRUE(HaltsAt(procedure, 11)) << qPrintable(Output());
    EXPECT_EQ(windowCount(), windows) << "no second editor of the procedure";
    const QTreeWidget& breakpoints = *frame->GetBreakpointList()->GetListCtrl();
    ASSERT_EQ(breakpoints.topLevelItemCount(), 1);
    EXPECT_EQ(breakpoints.topLevelItem(0)->text(2), QStringLiteral("Valid"));
    ASSERT_TRUE(Trigger(CommandId::DebugGo));
    EXPECT_TRUE(Eventually([this] { return !frame->GetDebuggerRunning(); })) << qPrintable(Output());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// A breakpoint set with a double click in the editor a unit's node opened belongs to that unit,
// whatever its kind: the breakpoint window names it before any run.
TEST_F(OracleToolsFromTheTreeTest, ABreakpointInTheEditorOfAnyUnitFromTheTreeNamesTheUnit) {
    const struct {
        QStringList path;
        int line;
        QString unit;
    } units[] = {{{"Package Bodies", "KT_PKG"}, 11, QStringLiteral("KORVANE_T.KT_PKG")},
                 {{"Triggers", "KT_AUDIT_EMP"}, 2, QStringLiteral("KORVANE_T.KT_AUDIT_EMP")}};
    ATreeElement* schema = Unit("KORVANE_T", "korvane", {"Schemas", "KORVANE_T"});
    ASSERT_NE(schema, nullptr);
    frame->RunCommand(CommandId::ViewBreakpoints);
    ASSERT_TRUE(DebuggerOn(schema)) << qPrintable(Output());
    const QTreeWidget& breakpoints = *frame->GetBreakpointList()->GetListCtrl();
    for (const auto& u : units) {
        SCOPED_TRACE(qPrintable(u.unit));
        ATreeElement* node = Below(schema, u.path);
        ASSERT_NE(node, nullptr);
        Open(node);
        ASSERT_TRUE(
            Eventually([this] { return activeEditor() != nullptr && activeEditor()->GetLineCount() > 1; }));
        CSampleView* editor = activeEditor();
        DoubleClickLine(editor, u.line);
        ASSERT_NE(editor->GetTheLineFlags(u.line - 1) & LineFlag::Breakpoint, 0u);
        ASSERT_GT(breakpoints.topLevelItemCount(), 0);
        // The newest first.
        EXPECT_EQ(breakpoints.topLevelItem(0)->text(0), u.unit);
        EXPECT_EQ(breakpoints.topLevelItem(0)->text(1), QString::number(u.line));
        EXPECT_EQ(breakpoints.topLevelItem(0)->text(2), QStringLiteral("Unchecked"));
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The watched arguments of a procedure with IN OUT and OUT arguments, at a breakpoint in it and
// back in the call block after the call: each shows the value the procedure gave it.
TEST_F(OracleToolsFromTheTreeTest, WatchedArgumentsShowTheValuesTheProcedureGaveThem) {
    ASSERT_EQ(FakeOracle::statementOf(
                  "KORVANE_T", "CREATE PROCEDURE korvane_t.kt_kinds (p_flag IN OUT BOOLEAN, p_count IN "
                               "OUT NUMBER, p_name IN VARCHAR2, p_out OUT VARCHAR2) IS\nBEGIN\n  "
                               "p_flag := NOT p_flag;\n  p_count := p_count + 1;\n  p_out := p_name "
                               "|| 'done';\nEND;"),
              "");
    ATreeElement* unit = Unit("KORVANE_T", "korvane", {"Schemas", "KORVANE_T", "Procedures", "KT_KINDS"});
    ASSERT_NE(unit, nullptr);
    frame->RunCommand(CommandId::ViewWatchlist);
    for (const char* name : {"p_flag", "p_count", "p_out"}) {
        new AOracleWatchList({QStringLiteral("KORVANE_T"), QStringLiteral("KT_KINDS"), QStringLiteral("1"),
                              QString::fromLatin1(name), QStringLiteral("118")});
    }
    auto* watches = frame->findChild<AWatchListCtrl*>();
    ASSERT_NE(watches, nullptr);
    watches->RefreshEntries();
    const auto watched = [watches] {
        QStringList shown;
        for (int row = 0; row < watches->topLevelItemCount(); ++row) {
            shown << watches->topLevelItem(row)->text(AWatchListCtrl::Variable) + u'=' +
                         watches->topLevelItem(row)->text(AWatchListCtrl::Value);
        }
        return shown.join(u' ');
    };
    ASSERT_TRUE(DebuggerOn(unit)) << qPrintable(Output());
    Open(unit);
    CSampleView* procedure = activeEditor();
    ASSERT_NE(procedure, nullptr);
    // The END, after the three assignments.
    DoubleClickLine(procedure, 6);
    ASSERT_NE(procedure->GetTheLineFlags(5) & LineFlag::Breakpoint, 0u);
    CSampleView* block = CallBlockOf(unit, {{"P_FLAG", "FALSE"}, {"P_COUNT", "41"}, {"P_NAME", "all "}});
    ASSERT_NE(block, nullptr);
    const int call =
        int(lines().indexOf(QStringLiteral("   korvane_t.kt_kinds(p_flag, p_count, p_name, p_out);"))) + 1;
    ASSERT_GT(call, 0) << qPrintable(lines().join(u'\n'));
    Run(block);
    ASSERT_TRUE(Eventually([block] { return ExecutionLine(block) > 0 && block->GetBusy() == 0; }))
        << qPrintable(Output());
    ASSERT_TRUE(Trigger(CommandId::DebugGo));
    ASSERT_TRUE(HaltsAt(procedure, 6)) << qPrintable(Output());
    grabToPng(frame, QStringLiteral("watched-arguments-at-a-breakpoint"));
    EXPECT_TRUE(Eventually([&watched] {
        return watched().startsWith(u"p_out=all done p_count=42 p_flag=TRUE");
    })) << qPrintable(watched());
    // Back in the block after the call.
    ASSERT_TRUE(Trigger(CommandId::DebugStepOver));
    ASSERT_TRUE(Eventually([block, call] { return ExecutionLine(block) > call && block->GetBusy() == 0; }))
        << qPrintable(Output());
    EXPECT_TRUE(Eventually([&watched] {
        return watched().startsWith(u"p_out=all done p_count=42 p_flag=TRUE");
    })) << qPrintable(watched());
    ASSERT_TRUE(Trigger(CommandId::DebugGo));
    EXPECT_TRUE(Eventually([this] { return !frame->GetDebuggerRunning(); })) << qPrintable(Output());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The editor of the unit the run stepped into is marked once the server has named the unit's
// kind; when that answer comes in after the run has ended, the editor the user opened from the
// tree stays as the end of the run left it: unmarked, editable, free to close.
TEST_F(OracleToolsFromTheTreeTest, AUnitsKindNamedAfterTheRunEndedLeavesItsEditorAlone) {
    ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"});
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(DebuggerOn(unit)) << qPrintable(Output());
    Open(unit);
    CSampleView* procedure = activeEditor();
    ASSERT_NE(procedure, nullptr);
    CSampleView* block = CallBlockOf(unit, {}, AOracleProcWizard1::RollbackId);
    ASSERT_NE(block, nullptr);
    const char* kind = "SELECT object_type FROM   sys\\.all_objects WHERE  owner = 'HR' AND    object_name = "
                       "'ADD_JOB_HISTORY'";
    FakeOracle::everySession().onPattern(kind).holdUntilReleased();
    Run(block);
    ASSERT_TRUE(Eventually([block] { return ExecutionLine(block) > 0 && block->GetBusy() == 0; }))
        << qPrintable(Output());
    // Step into until the program has gone into the procedure.
    for (int step = 0; step < 20 && !StandInReceived(kind, false); ++step) {
        const int from = ExecutionLine(block);
        ASSERT_TRUE(Trigger(CommandId::DebugStepInto));
        ASSERT_TRUE(Eventually([block, from, kind] {
            return StandInReceived(kind, false) || (ExecutionLine(block) != from && block->GetBusy() == 0);
        })) << qPrintable(Output());
    }
    ASSERT_TRUE(StandInReceived(kind, false));
    ASSERT_TRUE(Trigger(CommandId::DebugGo));
    ASSERT_TRUE(Eventually([this] {
        return Output().contains(QStringLiteral("Stored unit has been debugged ...")) &&
               !frame->GetDebuggerRunning();
    })) << qPrintable(Output());
    const int windows = windowCount();
    FakeOracle::everySession().forgetPattern(kind);
    FakeOracle::releaseHeld();
    ASSERT_TRUE(Eventually([unit] { return Idle(unit); }));
    QApplication::processEvents();
    EXPECT_EQ(ExecutionLine(procedure), 0);
    EXPECT_FALSE(procedure->LocateTextBuffer()->GetReadOnly());
    EXPECT_EQ(AChildFrm::FrameOf(procedure)->GetCloseDocument(), 0);
    EXPECT_EQ(windowCount(), windows);
}

// The profiler switched on at the procedure's node: the wizard's call block, with the values of a
// job the history takes, run from its editor leaves each line's figures in the margin of the
// procedure's editor, opened from the tree.
TEST_F(OracleToolsFromTheTreeTest, TheWizardsCallBlockProfiledShowsTheProceduresLinesInItsMargin) {
    ASSERT_NO_FATAL_FAILURE(
        ProfileTheCallBlock({{QStringLiteral("P_EMP_ID"), QStringLiteral("100")},
                             {QStringLiteral("P_START_DATE"), QStringLiteral("JAN-01-2003 10:00:00")},
                             {QStringLiteral("P_END_DATE"), QStringLiteral("JAN-01-2004 10:00:00")},
                             {QStringLiteral("P_JOB_ID"), QStringLiteral("IT_PROG")},
                             {QStringLiteral("P_DEPARTMENT_ID"), QStringLiteral("60")}}));
    CSampleView* procedure = profiledUnit;
    CSampleView* block = callBlock;
    Run(block);
    ASSERT_TRUE(Eventually([this] {
        return Output().contains(QStringLiteral("Profiler ended - statistics has been generated."));
    })) << qPrintable(Output());
    // The figures reach the margin once the profile has ended.
    EXPECT_TRUE(Eventually([procedure] { return !procedure->ProfilerMarginText(0).isEmpty(); }));
    const std::regex figures("\\d+(ms|t), avg: \\d+(ms|t), #1");
    QStringList profiled;
    for (int line = 0; line < procedure->GetLineCount(); ++line) {
        const QString shown = procedure->ProfilerMarginText(line);
        if (!shown.isEmpty()) {
            EXPECT_TRUE(std::regex_match(shown.toStdString(), figures))
                << line + 1 << ": " << qPrintable(shown);
            profiled << QString::number(line + 1);
        }
    }
    // The heading, the INSERT and the END: the lines the procedure ran.
    EXPECT_EQ(profiled, (QStringList{"1", "11", "13"}));
    for (int line = 0; line < block->GetLineCount(); ++line) {
        EXPECT_EQ(block->ProfilerMarginText(line), QString()) << "the block is no stored unit";
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// A profiled block the server would stop at a statement the stand-in cannot run: the output
// window shows the server's refusal, and neither the procedure's margin nor the profiler's
// tables hold figures of a run that was not.
TEST_F(OracleToolsFromTheTreeTest, AProfiledBlockTheStandInCannotRunShowsTheRefusalAndNoFigures) {
    ASSERT_NO_FATAL_FAILURE(ProfileTheCallBlock());
    CSampleView* procedure = profiledUnit;
    CSampleView* block = callBlock;
    block->setFocus();
    block->SelectAll();
    block->PasteGenerated(QStringLiteral("BEGIN\n  DBMS_PROFILER.START_PROFILER('refused');\n"
                                         "  add_job_history(100, SYSDATE - 2, SYSDATE - 1, 'IT_PROG', 60);\n"
                                         "  FOR r IN (SELECT job_id FROM jobs) LOOP\n    NULL;\n  END LOOP;\n"
                                         "  DBMS_PROFILER.STOP_PROFILER;\nEND;"));
    Run(block);
    ASSERT_TRUE(Eventually([this] {
        return Output().contains(QStringLiteral("Profiler ended - statistics has been generated."));
    })) << qPrintable(Output());
    EXPECT_TRUE(Output().contains(QStringLiteral("ORA-03001: unimplemented feature")))
        << qPrintable(Output());
    grabToPng(frame, QStringLiteral("profiled-refused-block"));
    for (int line = 0; line < procedure->GetLineCount(); ++line) {
        EXPECT_EQ(procedure->ProfilerMarginText(line), QString()) << line + 1;
    }
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT COUNT(*) FROM sys.plsql_profiler_runs")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(
        ReadAsOtherSession(QStringLiteral("SELECT COUNT(*) FROM hr.job_history WHERE employee_id = 100")),
        QStringList{QStringLiteral("0")});
}

} // namespace
