#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/OracleDialogs/AFuncWizardComboBox.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "DockableWindow/AWatchList.h"
#include "DockableWindow/AWatchListCtrl.h"
#include "Editor/CSampleView.h"
#include "Editor/TextViewArea.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "OracleProgramFixture.h"
#include "ReadAsOtherSession.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "Tree/TreeListingLane.h"
#include "Wizard/CWizardDlg.h"
#include "Wizard/WizardPage.h"
#include "platform/CommandIds.h"
#include "platform/gui/ControlName.h"
#include "support/DebuggedEditors.h"
#include "support/Screens.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <optional>
#include <ostream>
#include <regex>
#include <utility>
#include <vector>

namespace {

// The Oracle tools as a user reaches them from the tree of the started program, logged on
// through the work bar.
class OracleToolsFromTheTreeTest : public OracleProgramFixture {
protected:
    // A run steps through two sessions and the stand-in's debugger: a loaded machine takes its
    // time, so the wait is a generous one.
    static bool Eventually(const std::function<bool()>& condition) { return WaitFor(condition, 30000); }

    void TearDown() override {
        if (frame->GetDebuggerRunning()) {
            Action(CommandId::DebugStop)->trigger();
            Eventually([this] { return !frame->GetDebuggerRunning(); });
        }
        AOracleUtil::DeleteAllBreakpoints();
        AOracleUtil::DeleteAllWatchList();
        OracleProgramFixture::TearDown();
    }

    // Execute on the unit, the execution wizard's pages taken as they come with Next and End: on
    // the page of values each value typed for its argument, its row clicked in the list first; on
    // the page of parameters the transaction's button clicked. The call block it wrote, in its new
    // editor.
    CSampleView* CallBlockOf(ATreeElement* unit, const std::vector<std::pair<QString, QString>>& values = {},
                             int transaction = AOracleProcWizard1::NeitherId) {
        bar->SelectAndMakeCurrent(unit->GetEntry());
        const CSampleView* before = activeEditor();
        QTimer poll;
        // The wizard is driven from inside its own event loop, never inside a lane's turn.
        QObject::connect(&poll, &QTimer::timeout, [&poll, &values, transaction] {
            auto* wizard = qobject_cast<CWizardDlg*>(QApplication::activeModalWidget());
            if (wizard == nullptr || TreeListingLane::AnyPuttingRowsIn()) {
                return;
            }
            poll.stop();
            Drive(wizard, values, transaction);
        });
        poll.start(5);
        if (!Trigger(CommandId::Execute) ||
            !Eventually([this, before] { return activeEditor() != nullptr && activeEditor() != before; })) {
            return nullptr;
        }
        return activeEditor();
    }
    static QPushButton* NextButton(CWizardDlg* wizard) {
        return qobject_cast<QPushButton*>(ControlName::Find(wizard, CWizardDlg::NextId));
    }
    // Whether the wizard offers Next with every page's read in.
    static bool Ready(CWizardDlg* wizard) {
        for (int i = 0; i < wizard->GetPageCount(); ++i) {
            if (wizard->GetDialog(i)->Waits()) {
                return false;
            }
        }
        return NextButton(wizard)->isEnabled();
    }
    static void Drive(CWizardDlg* wizard, const std::vector<std::pair<QString, QString>>& values,
                      int transaction) {
        const int pages = wizard->GetPageCount();
        for (int page = 0; page < pages; ++page) {
            ASSERT_TRUE(WaitFor([wizard] { return Ready(wizard); }));
            WizardPage* shown = wizard->GetDialog(wizard->GetCurrentIndex());
            if (auto* arguments = dynamic_cast<AOracleProcWizard3*>(shown)) {
                for (const auto& [argument, value] : values) {
                    TypeValue(arguments, argument, value);
                }
            } else if (dynamic_cast<AOracleProcWizard1*>(shown) != nullptr) {
                auto* button = qobject_cast<QAbstractButton*>(ControlName::Find(shown, transaction));
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            NextButton(wizard)->click();
        }
    }
    // The argument's row clicked in the list under the box, and the value typed over the entry.
    static void TypeValue(AOracleProcWizard3* page, const QString& argument, const QString& value) {
        QTreeView* list = page->GetArgumentList();
        int row = 0;
        while (row < list->model()->rowCount() &&
               list->model()->index(row, 0).data().toString() != argument) {
            ++row;
        }
        ASSERT_LT(row, list->model()->rowCount()) << qPrintable(argument);
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QLineEdit* entry = page->GetComboBox()->lineEdit();
        ASSERT_EQ(page->GetComboBox()->currentIndex(), row);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, value);
        ASSERT_EQ(page->GetComboBox()->GetCurColumnItem(row, 2), value);
    }
    // ADD_JOB_HISTORY's editor opened from the tree, the profiler switched on at its node, and the
    // execution wizard's call block in its new editor.
    void ProfileTheCallBlock() {
        ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"});
        ASSERT_NE(unit, nullptr);
        Open(unit);
        profiledUnit = activeEditor();
        ASSERT_NE(profiledUnit, nullptr);
        bar->SelectAndMakeCurrent(unit->GetEntry());
        ASSERT_TRUE(Trigger(CommandId::Profiler));
        ASSERT_TRUE(frame->GetProfilerState());
        callBlock = CallBlockOf(unit);
        ASSERT_NE(callBlock, nullptr);
    }
    // F9 in the editor, as the user runs its block.
    void Run(CSampleView* editor) {
        ASSERT_TRUE(ActivateMainWindow());
        editor->GetArea()->setFocus();
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    }
    static int ExecutionLine(CSampleView* editor) { return DebuggedEditors::executionLine(editor); }
    CSampleView* UnitEditor(const QString& name) const {
        return DebuggedEditors::unitEditor(*frame->GetMdiArea(), name);
    }
    // The program waits in the editor at the line.
    bool HaltsAt(CSampleView* editor, int line) {
        return Eventually([editor, line] { return ExecutionLine(editor) == line && editor->GetBusy() == 0; });
    }
    // Browse data on the node through the main frame's action: the grid's column headers and its
    // rows (the header row included) once it has read; nothing when no grid opened or it did not
    // end its read.
    struct Browsed {
        QStringList header;
        int rows = 0;
    };
    std::optional<Browsed> BrowseData(ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnSetFocus();
        const int before = windowCount();
        if (!Trigger(CommandId::BrowseData) ||
            !Eventually([this, before] { return windowCount() > before; })) {
            return std::nullopt;
        }
        CMyGridView* grid = activeEditor() != nullptr ? activeEditor()->GetGridView() : nullptr;
        if (grid == nullptr ||
            !Eventually([grid] { return !grid->IsLoggingOn() && grid->GetThread() == nullptr; })) {
            return std::nullopt;
        }
        Browsed browsed;
        for (int column = 1; column < grid->GetGrid()->GetColumnCount(); ++column) {
            browsed.header << grid->GetGrid()->GetItemText(0, column).trimmed();
        }
        browsed.rows = grid->GetGrid()->GetRowCount();
        return browsed;
    }
    bool HaltsInUnitAt(const QString& name, int line) {
        return Eventually([this, name, line] {
            CSampleView* unit = UnitEditor(name);
            return unit != nullptr && ExecutionLine(unit) == line && unit->GetBusy() == 0;
        });
    }

    CSampleView* profiledUnit = nullptr; // ADD_JOB_HISTORY's editor
    CSampleView* callBlock = nullptr;
};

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

// The profiler switched on at the procedure's node: the wizard's call block run from its editor
// leaves each line's figures in the margin of the procedure's editor, opened from the tree.
TEST_F(OracleToolsFromTheTreeTest, TheWizardsCallBlockProfiledShowsTheProceduresLinesInItsMargin) {
    ASSERT_NO_FATAL_FAILURE(ProfileTheCallBlock());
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
