#include "AMenu/AMenu.h"
#include "Charts/SizeChartWnd.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Dialogs/OracleDialogs/AOracleBuildStatistics.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleInstancePage.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Dialogs/OracleDialogs/ASizeOracleDlg.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/TextViewArea.h"
#include "ExplainPlan/AEditExplainPlanView.h"
#include "Lockmanagement/ALockView.h"
#include "OracleToolFixture.h"
#include "ReportRows.h"
#include "Sessionmanagement/ASessionView.h"
#include "Shell/AStatusBar.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/ToolStates.h"
#include "platform/WaitCursor.h"
#include "support/Heartbeat.h"
#include "support/StandInBreaks.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace FakeOracle;

constexpr int SavedPlanColumns = 5;
// The session manager's and the lock manager's lists.
constexpr const char* SessionListRead = "^SELECT sid, +username, +status";
constexpr const char* LockListRead = "as username, +s\\.osuser as osuser";
// The sessions waiting for a blocker's resource, read when the lock manager opens it.
constexpr const char* WaitersRead = "^SELECT +l\\.sid FROM +v\\$lock l WHERE +id1 = :1";
// The explain plan window's list of plan table owners.
constexpr const char* OwnersRead = "SELECT 'PUBLIC' as username FROM DUAL \\) ORDER BY username$";

const QString ServerCancel = QStringLiteral("ORA-01013: user requested cancel of current operation");

// The Oracle tool windows while the server holds their statements: each sends them on the
// connection's worker, so that the window answers, shows that it is busy, and Escape in it breaks
// the statement at the server.
class OracleToolWorkerTest : public OracleToolFixture {
protected:
    // A tool command as the user gives it: the statement the server holds and the columns it
    // describes, the giving (answering the widget whose window takes Escape), whether the command
    // is offered meanwhile (null for a window without one), and where the window says what the
    // server answered.
    struct ToolCommand {
        const char* name;
        const char* statement;
        int columns;
        std::function<QWidget*()> give;
        std::function<bool()> offered;
        std::function<QString()> said;
    };

    void SetUp() override {
        OracleToolFixture::SetUp();
        // The guards nest, as the application's override cursors do.
        WaitCursor::setHandler([this](bool on) { waiting += on ? 1 : -1; });
        scott = QString::number(startSession("SCOTT", "SQL Developer", "korvane"));
        std::string error;
        ASSERT_TRUE(dictionaryStatement("ATTACH DATABASE ':memory:' AS system", &error)) << error;
        for (const char* table : {"plan_table", "kept_plans", "old_plans"}) {
            ASSERT_TRUE(dictionaryStatement(
                std::string("CREATE TABLE system.") + table +
                    " (statement_id, timestamp, remarks, operation, options, object_node, object_owner, "
                    "object_name, object_instance, object_type, optimizer, search_columns, id, parent_id, "
                    "position, other, cost, sqlstatement)",
                &error))
                << error;
        }
        ASSERT_TRUE(dictionaryStatement("INSERT INTO system.kept_plans (statement_id, timestamp, operation, "
                                        "id) VALUES ('SAVED', '2026-12-17 21:00:00', 'SELECT STATEMENT', 0)",
                                        &error))
            << error;
    }
    void TearDown() override {
        WaitCursor::setHandler(nullptr);
        OracleToolFixture::TearDown();
    }

    // Kills SCOTT's session from the session manager's context menu.
    QWidget* killScott() {
        sessions = openSessionManager();
        if (sessions == nullptr)
            return nullptr;
        for (int row = 0; row < sessions->GetReportCtrl().GetItemCount(); ++row)
            if (sessions->CellText(row, 1) == scott)
                selectReportRows(sessions->GetReportCtrl(), {row});
        boxes->answer(MessageBox::IdYes);
        // As the context menu's entry hands its command to the window it was shown for.
        sessions->OnCommand(CommandId::KillProcess);
        return sessions;
    }
    // Opens a list window with its tool bar command; its list is read as it opens.
    QWidget* openList(ToolFlag tool, int command) {
        static_cast<ToolStates&>(*frame).SetToolState(tool, true);
        execute(command);
        AChildFrm* window = activeWindow();
        list = window != nullptr ? qobject_cast<AConnectionReportView*>(window->GetClient()) : nullptr;
        return list;
    }
    // HR waits for a row SCOTT holds; the lock manager opens SCOTT's blocking transaction with a
    // double click.
    QWidget* openWaiters() {
        const int hr = startSession("HR");
        if (!lockRows(scott.toInt(), "HR.EMPLOYEES") || !waitForRows(hr, scott.toInt(), "HR.EMPLOYEES"))
            return nullptr;
        auto* locks = qobject_cast<ALockView*>(openList(ToolFlag::Lock, CommandId::LockManager));
        if (locks == nullptr || !settled())
            return nullptr;
        for (int row = 0; row < locks->GetReportCtrl().GetItemCount(); ++row) {
            if (locks->CellImage(row, 0) == ALockView::Closed) {
                selectReportRows(locks->GetReportCtrl(), {row});
                emit locks->GetReportCtrl().ItemDoubleClicked(row);
                return locks;
            }
        }
        return nullptr;
    }
    // Refresh, as the list's context menu and the main frame offer it.
    bool refreshOffered() const {
        AMenu menu(list);
        list->FillContextMenu(menu, 1);
        const QAction* refresh = menu.FindMenuItem(CommandId::Refresh);
        CommandState state;
        list->OnUpdateCommand(CommandId::Refresh, state);
        return refresh != nullptr && refresh->isEnabled() && state.enabled;
    }
    bool killOffered() const {
        AMenu menu(sessions);
        sessions->FillContextMenu(menu, 1);
        const QAction* kill = menu.FindMenuItem(CommandId::KillProcess);
        return kill != nullptr && kill->isEnabled();
    }
    // Opens the explain plan window, which reads its owners and its plan table's list.
    AOracleExplainPlanChildFrame* openExplain() {
        // The frame takes the window, after a dialog of a tool before.
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame))
            return nullptr;
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::ExplainPlan, true);
        execute(CommandId::ExplainPlan);
        auto* window = qobject_cast<AOracleExplainPlanChildFrame*>(activeWindow());
        explain = window != nullptr ? window->GetForm() : nullptr;
        return window;
    }
    // The explain plan window has read what it reads when it opens.
    bool explainLoaded() const {
        return eventually([this] { return explain->GetOwnerBox()->count() > 0; }) && eventually([this] {
                   CommandState state;
                   explain->OnUpdateCommand(CommandId::Execute, state);
                   return state.enabled;
               });
    }
    // Explains a query with F9 in the explain plan window's statement pane.
    QWidget* explainQuery() {
        AOracleExplainPlanChildFrame* window = openExplain();
        if (window == nullptr || !explainLoaded())
            return nullptr;
        AEditExplainPlanView* pane = window->GetStatementPane();
        CCrystalTextBuffer* buffer = pane->LocateTextBuffer();
        buffer->FreeAll();
        buffer->InitNew(CCrystalTextBuffer::NewTextMode, false);
        buffer->LoadFromStringA(QStringLiteral("SELECT * FROM hr.jobs"));
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame))
            return nullptr;
        pane->setFocus();
        QTest::keyClick(pane->GetArea(), Qt::Key_F9);
        return pane->GetArea();
    }
    // Execute, or a choice of the plan table whose list the plan is going into.
    bool explainOffered() const {
        CommandState state;
        explain->OnUpdateCommand(CommandId::Execute, state);
        return state.enabled || explain->GetTableNameEdit()->isEnabled() ||
               explain->GetOwnerBox()->isEnabled();
    }
    // Opens the explain plan window and names the plan table whose plans it lists, as the user
    // types it.
    QWidget* listPlansOf(const QString& table) {
        if (openExplain() == nullptr || !explainLoaded())
            return nullptr;
        QLineEdit* name = explain->GetTableNameEdit();
        name->selectAll();
        QTest::keyClicks(name, table);
        QTest::keyClick(name, Qt::Key_Return);
        return explain;
    }
    // The window reads its owners; the openings after this one get the owners at once.
    QWidget* readOwners(const char* statement) {
        everySession().onPattern(statement).columns({{"USERNAME"}}).rows({{"HR"}, {"SYSTEM"}});
        return openExplain();
    }
    // Names a plan table that is not there: the rebuild declined, its making accepted.
    QWidget* makePlanTable() {
        boxes->answer(MessageBox::IdNo);
        boxes->answer(MessageBox::IdYes);
        return listPlansOf(QStringLiteral("NEW_PLANS"));
    }
    // Deletes the saved plan the list shows first, with the list's context menu command.
    QWidget* deleteSavedPlan() {
        if (listPlansOf(QStringLiteral("KEPT_PLANS")) == nullptr || !explainLoaded() ||
            explain->GetSavedPlanList()->GetItemCount() < 1)
            return nullptr;
        selectReportRows(*explain->GetSavedPlanList(), {0});
        boxes->answer(MessageBox::IdYes);
        // As the context menu's entry hands its command to the window it was shown for.
        explain->OnCommand(CommandId::DeleteEntry);
        return explain;
    }
    // Opens a statistics class in the custom statistics set (modeless here, as the size chart).
    QWidget* openStatisticsClass() {
        statistics = std::make_unique<AOracleBuildStatistics>();
        statistics->SetParameters(scott, login.get());
        statistics->show();
        QTreeWidget* classes = statistics->GetRightTree();
        classes->expandItem(classes->topLevelItem(0));
        return statistics.get();
    }
    // Opens the block map on the USERS tablespace's node.
    QWidget* mapUsers() {
        ScriptedNode* node = tree->add(QStringLiteral("USERS"), {}, QStringLiteral("USERS"), ~0L, root);
        node->SetConnection(login.get(), &user, nullptr, &database, nullptr, nullptr);
        tree->select({node});
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::TablespaceChecker, true);
        execute(CommandId::TablespaceChecker);
        AChildFrm* window = activeWindow();
        checker = window != nullptr ? window->findChild<AOracleTableSpaceChecker*>() : nullptr;
        return checker;
    }
    // The size chart, shown as its tool bar command shows it (modeless here, so that the test
    // goes on while it waits).
    QWidget* chartSizes() {
        sizes = std::make_unique<ASizeOracleDlg>();
        sizes->show();
        return sizes.get();
    }
    QWidget* listParameters() {
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::Instance, true);
        execute(CommandId::InstanceManager);
        auto* viewer = qobject_cast<AOracleInstanceChildFrame*>(activeWindow());
        parameters = viewer != nullptr ? dynamic_cast<AOracleInstancePage*>(viewer->GetViewAt(0)) : nullptr;
        return parameters;
    }

    std::vector<ToolCommand> Commands() {
        return {
            // First: the session manager's list is read again by the kill's window below.
            {"session list", SessionListRead, 9,
             [this] { return openList(ToolFlag::Session, CommandId::SessionManager); },
             [this] { return refreshOffered(); }, [this] { return output(); }},
            {"lock list", LockListRead, 15,
             [this] { return openList(ToolFlag::Lock, CommandId::LockManager); },
             [this] { return refreshOffered(); }, [this] { return output(); }},
            {"lock waiters", WaitersRead, 1, [this] { return openWaiters(); },
             [this] { return refreshOffered(); }, [this] { return boxes->texts().join(u'\n'); }},
            {"kill", "^ALTER SYSTEM KILL SESSION", 0, [this] { return killScott(); },
             [this] { return killOffered(); }, [this] { return output(); }},
            {"plan table owners", OwnersRead, 1, [this] { return readOwners(OwnersRead); },
             [this] { return explainOffered(); }, [this] { return output(); }},
            {"plan delete", "^DELETE FROM SYSTEM\\.KEPT_PLANS WHERE statement_id", 0,
             [this] { return deleteSavedPlan(); }, [this] { return explainOffered(); },
             [this] { return boxes->texts().join(u'\n'); }},
            {"plan table making", "^CREATE TABLE SYSTEM\\.NEW_PLANS", 0, [this] { return makePlanTable(); },
             [this] { return explainOffered(); }, [this] { return output(); }},
            {"saved plans", "FROM SYSTEM\\.OLD_PLANS ORDER BY 5 DESC", SavedPlanColumns,
             [this] { return listPlansOf(QStringLiteral("OLD_PLANS")); }, [this] { return explainOffered(); },
             [this] { return output(); }},
            {"explain", "^EXPLAIN PLAN", 0, [this] { return explainQuery(); },
             [this] { return explainOffered(); }, [this] { return output(); }},
            {"block map", "FROM dba_extents WHERE file_id = :1 UNION SELECT NULL owner , NULL", 5,
             [this] { return mapUsers(); }, [this] { return checker->GetDataFileBox()->isEnabled(); },
             [this] { return output(); }},
            {"size chart", "^SELECT a\\.tablespace_name", 4, [this] { return chartSizes(); }, nullptr,
             [this] { return sizes->GetFailureLabel()->text(); }},
            {"instance parameters", "FROM sys\\.v_\\$parameter", 2, [this] { return listParameters(); },
             nullptr, [this] { return parameters->GetFailureLabel()->text(); }},
            {"statistic names", "^SELECT name FROM +v\\$statname", 1,
             [this] { return openStatisticsClass(); }, nullptr, [this] { return output(); }},
        };
    }

    // The server holds the statement until it is broken; its columns describe meanwhile.
    static void hold(const char* statement, int columnCount) {
        std::vector<Column> columns;
        for (int column = 0; column < columnCount; ++column)
            columns.push_back({"C" + std::to_string(column)});
        everySession().onPattern(statement).columns(columns).blockUntilBreak();
    }
    static void press(QWidget* widget, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Closes every tool window, and the size chart.
    void closeWindows() {
        sizes.reset();
        statistics.reset();
        for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList())
            delete open;
    }

    int waiting = 0;
    QString scott;
    ASessionView* sessions = nullptr;
    AConnectionReportView* list = nullptr;
    AOracleExplainPlanDlg* explain = nullptr;
    AOracleTableSpaceChecker* checker = nullptr;
    std::unique_ptr<ASizeOracleDlg> sizes;
    std::unique_ptr<AOracleBuildStatistics> statistics;
    AOracleInstancePage* parameters = nullptr;
};

// While the server holds each tool's statement the window's thread keeps beating, the window
// shows it is busy and does not offer the command twice; Escape in it breaks the statement at the
// server, the window shows the server's answer, and the busy state ends.
TEST_F(OracleToolWorkerTest, EachToolsStatementRunsOnTheWorkerShowsItIsBusyAndEscapeBreaksIt) {
    for (const ToolCommand& c : Commands()) {
        SCOPED_TRACE(c.name);
        hold(c.statement, c.columns);
        frame->ClearOutput();
        Heartbeat heartbeat;
        QWidget* window = c.give();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(eventually([&c] { return StandInReceived(c.statement, false); }));

        heartbeat.Restart();
        ASSERT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        EXPECT_TRUE(eventually([this] { return waiting > 0; })) << "the wait cursor, once the grace is over";
        EXPECT_TRUE(
            frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
            << qPrintable(frame->GetStatusBar()->GetPaneText());
        if (c.offered)
            EXPECT_FALSE(c.offered()) << "not given twice";
        EXPECT_FALSE(StandInReceived(c.statement, true));

        press(window, Qt::Key_Escape);
        ASSERT_TRUE(settled(nullptr)) << "the node's connection";
        ASSERT_TRUE(eventually([&c] { return StandInReceived(c.statement, true); }))
            << "the stand-in saw the break";
        EXPECT_TRUE(eventually([&c] { return c.said().contains(ServerCancel); })) << qPrintable(c.said());
        EXPECT_TRUE(eventually([this] { return waiting == 0; }));
        EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
        if (c.offered)
            EXPECT_TRUE(eventually(c.offered)) << "offered again";
        closeWindows();
        everySession().forgetPattern(c.statement);
    }
}

// A window closed while the server holds its statement breaks it; its answer goes with it.
TEST_F(OracleToolWorkerTest, AWindowClosedWhileTheServerHoldsItsStatementBreaksItAndDropsTheAnswer) {
    for (const ToolCommand& c : Commands()) {
        SCOPED_TRACE(c.name);
        hold(c.statement, c.columns);
        ASSERT_NE(c.give(), nullptr);
        ASSERT_TRUE(eventually([&c] { return StandInReceived(c.statement, false); }));
        frame->ClearOutput();
        closeWindows();
        EXPECT_TRUE(eventually([&c] { return StandInReceived(c.statement, true); }))
            << "the stand-in saw the break";
        EXPECT_TRUE(settled());
        QCoreApplication::processEvents();
        EXPECT_EQ(output().trimmed(), QString()) << "the answer went with the window";
        EXPECT_TRUE(eventually([this] { return waiting == 0; }));
        everySession().forgetPattern(c.statement);
    }
}

// The session sheet reads its General page on the worker: the sheet answers while the server
// holds the read, and Escape in it breaks the read, not the sheet, and says so.
TEST_F(OracleToolWorkerTest, TheSessionSheetsPageReadsOnTheWorkerAndEscapeInTheSheetBreaksIt) {
    const char* general = "^SELECT saddr,";
    hold(general, 44);
    ASessionView* view = openSessionManager();
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
        if (view->CellText(row, 1) == scott)
            selectReportRows(view->GetReportCtrl(), {row});
    frame->ClearOutput();
    bool looked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, view, [&] {
        auto* sheet = qobject_cast<CLBTabDemoPropSheet*>(QApplication::activeModalWidget());
        if (sheet == nullptr || looked)
            return;
        looked = true;
        poll.stop();
        EXPECT_TRUE(eventually([general] { return StandInReceived(general, false); }));
        Heartbeat heartbeat;
        EXPECT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        EXPECT_TRUE(eventually([this] { return waiting > 0; })) << "the wait cursor, once the grace is over";
        EXPECT_TRUE(
            frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
            << qPrintable(frame->GetStatusBar()->GetPaneText());
        press(sheet, Qt::Key_Escape);
        EXPECT_TRUE(settled());
        EXPECT_TRUE(StandInReceived(general, true)) << "the stand-in saw the break";
        EXPECT_TRUE(output().contains(ServerCancel)) << qPrintable(output());
        EXPECT_TRUE(sheet->isVisible()) << "Escape broke the read, not the sheet";
        sheet->reject();
    });
    poll.start(5);
    // As the context menu's entry hands its command to the window it was shown for.
    view->OnCommand(CommandId::ShowProcessInformation);
    EXPECT_TRUE(eventually([&looked] { return looked; })) << "no sheet";
    EXPECT_TRUE(eventually([this] { return waiting == 0; }));
}

// A tab the user leaves while the server holds its read goes on reading; the read of the tab
// opened meanwhile waits for it, and both are shown.
TEST_F(OracleToolWorkerTest, ATabLeftWhileItsReadIsHeldGoesOnReadingAndTheNextTabWaitsForIt) {
    const char* parameters = "FROM sys\\.v_\\$parameter";
    everySession()
        .onPattern(parameters)
        .columns({{"NAME"}, {"VALUE"}})
        .rows({{"processes", "300"}})
        .delayExecute(300);
    ASSERT_NE(listParameters(), nullptr);
    auto* viewer = qobject_cast<AOracleInstanceChildFrame*>(activeWindow());
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(eventually([parameters] { return StandInReceived(parameters, false); }));
    viewer->GetTabCtrl()->setCurrentIndex(1);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(StandInReceived(parameters, true)) << "no break";
    for (int tab = 0; tab < 2; ++tab) {
        auto* page = dynamic_cast<AOracleInstancePage*>(viewer->GetViewAt(tab));
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->GetFailureLabel()->isVisible())
            << tab << ": " << qPrintable(page->GetFailureLabel()->text());
        EXPECT_EQ(page->GetPropertyList()->count(), 1) << tab << ": processes, in both tabs' categories";
    }
}

// Escape while the first of several kills is held ends the kills: the later sessions are not sent.
TEST_F(OracleToolWorkerTest, EscapeWhileTheFirstOfSeveralKillsIsHeldSendsNoneOfTheOthers) {
    const QString other = QString::number(startSession("HR"));
    ASessionView* view = openSessionManager();
    ASSERT_NE(view, nullptr);
    QList<int> rows;
    for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
        if (view->CellText(row, 1) == scott || view->CellText(row, 1) == other)
            rows << row;
    ASSERT_EQ(rows.size(), 2);
    // The kills go in the order of the rows.
    const auto killOf = [view](int row) {
        return "^ALTER SYSTEM KILL SESSION '" + view->CellText(row, 1).toStdString() + ",";
    };
    const std::string first = killOf(rows[0]);
    const std::string second = killOf(rows[1]);
    hold(first.c_str(), 0);
    selectReportRows(view->GetReportCtrl(), rows);
    boxes->answer(MessageBox::IdYes);
    view->OnCommand(CommandId::KillSelectedProcesses);
    ASSERT_TRUE(eventually([&first] { return StandInReceived(first.c_str(), false); }));
    press(view, Qt::Key_Escape);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(StandInReceived(first.c_str(), true)) << "the stand-in saw the break";
    EXPECT_FALSE(StandInReceived(second.c_str(), false)) << "the later kill was not sent";
    EXPECT_TRUE(eventually([this] { return output().contains(ServerCancel); })) << qPrintable(output());
}

} // namespace
