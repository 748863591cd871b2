#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/TextViewArea.h"
#include "ExplainPlan/AEditExplainPlanView.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/CMyGridView.h"
#include "OracleToolFixture.h"
#include "OracleToolLog.h"
#include "ReportRows.h"
#include "Shell/AStatusBar.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/ToolStates.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace {

using namespace FakeOracle;

const std::string PlanTable = "SYSTEM.PLAN_TABLE";
const std::string CostAndStatement = "SELECT cost, sqlstatement FROM SYSTEM.PLAN_TABLE WHERE ROWNUM < 2";
const std::string Delete = "DELETE FROM SYSTEM.PLAN_TABLE WHERE statement_id = :1";

// The window on the stand-in, whose plan tables are real tables of their owner's schema:
// EXPLAIN PLAN writes a query's plan rows into them and the window's DML changes them. The window
// works on a session of its own, the second of the test; a test may put in rows of its own.
class OracleExplainPlanWindowTest : public OracleToolFixture {
protected:
    static constexpr int PlanSession = 1;

    void SetUp() override {
        OracleToolFixture::SetUp();
        sql("ATTACH DATABASE ':memory:' AS system");
    }
    static void sql(const std::string& text) {
        std::string error;
        ASSERT_TRUE(dictionaryStatement(text, &error)) << error << "\n" << text;
    }
    // The plan table with or without the window's statement column.
    static void createPlanTable(bool withStatement) {
        sql(std::string(
                "CREATE TABLE system.plan_table (statement_id, timestamp, remarks, operation, options, "
                "object_node, object_owner, object_name, object_instance, object_type, optimizer, "
                "search_columns, id, parent_id, position, other, cost") +
            (withStatement ? ", sqlstatement)" : ")"));
    }
    // Opens the window and waits until it has read its owners and its plan table's list.
    AOracleExplainPlanChildFrame* open() {
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::ExplainPlan, true);
        execute(CommandId::ExplainPlan);
        auto* window = qobject_cast<AOracleExplainPlanChildFrame*>(activeWindow());
        return window != nullptr && loaded(window->GetForm()) ? window : nullptr;
    }
    // The owners are shown, and what the window read after them has answered.
    static bool loaded(AOracleExplainPlanDlg* form) {
        return eventually([form] { return form->GetOwnerBox()->count() > 0; }) && explained(form);
    }
    // Waits until what the form sent on its worker has answered: the form offers Execute again.
    static bool explained(AOracleExplainPlanDlg* form) {
        return eventually([form] {
            CommandState state;
            form->OnUpdateCommand(CommandId::Execute, state);
            return state.enabled;
        });
    }
    static int count(const std::string& statement) { return count(PlanSession, statement); }
    static int count(int session, const std::string& statement) {
        const auto texts = executed(session);
        return int(std::count(texts.begin(), texts.end(), statement));
    }
    static QStringList row(AOracleExplainPlanDlg* form, int row) {
        QStringList texts;
        for (int column = 0; column < 4; ++column) {
            texts << form->GetSavedPlanList()->model()->index(row, column).data().toString();
        }
        return texts;
    }
    static void setText(AEditExplainPlanView* pane, const QString& text) {
        CCrystalTextBuffer* buffer = pane->LocateTextBuffer();
        buffer->FreeAll();
        buffer->InitNew(CCrystalTextBuffer::NewTextMode, false);
        buffer->LoadFromStringA(text);
    }
    static QStringList labels(const QTreeWidgetItem* item) {
        QStringList texts{item->text(0)};
        for (int child = 0; child < item->childCount(); ++child)
            for (const QString& text : labels(item->child(child)))
                texts << QStringLiteral("  ") + text;
        return texts;
    }
    // The plan's steps without the time its top step was explained at.
    static QStringList untimed(QStringList steps) {
        if (!steps.isEmpty())
            steps[0] = steps[0].section(QStringLiteral(" - "), 0, -2);
        return steps;
    }
    static QStringList tree(AOracleExplainPlanDlg* form) {
        QStringList texts;
        for (int top = 0; top < form->GetPlanTree()->topLevelItemCount(); ++top)
            texts << labels(form->GetPlanTree()->topLevelItem(top));
        return texts;
    }
};

// How a held logon of the plan's own session ends.
enum class LogonEnd { Answered, Refused, Escape, WindowClosed };

struct HeldLogon {
    const char* name;
    LogonEnd end;
};

// The plan's own session logs on on a worker while the window opens. While the server holds the
// logon the window beats on, shows that it connects (the status bar waits, the plan table's
// choices are grey) and keeps the statement handed in. Answered, the statement is explained once,
// with the plan a quick logon gives; refused, the server's reason shows; Escape in the window gives the logon
// up, drops the statement and says so; a window closed meanwhile drops the answer. A session the server opens
// after it was given up is closed.
TEST_F(OracleExplainPlanWindowTest, AStatementHandedInWhileTheServerHoldsThePlanSessionsLogonWaitsForIt) {
    const QString statement = QStringLiteral("SELECT * FROM hr.employees WHERE last_name = 'King'");
    const std::string explain =
        "EXPLAIN PLAN SET STATEMENT_ID = 'SYSTEM' INTO SYSTEM.PLAN_TABLE FOR " + statement.toStdString();
    createPlanTable(true);
    QAction* openPlan = frame->GetCommandRouter()->GetAction(CommandId::ExplainPlan);
    ASSERT_NE(openPlan, nullptr);
    const auto explainInPane = [this, &statement](AOracleExplainPlanChildFrame* window) {
        setText(window->GetStatementPane(), statement);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        window->GetStatementPane()->setFocus();
        QTest::keyClick(window->GetStatementPane()->GetArea(), Qt::Key_F9);
    };

    // The plan as the window shows it after a logon the server answers at once.
    QStringList quickPlan;
    {
        AOracleExplainPlanChildFrame* window = open();
        ASSERT_NE(window, nullptr);
        explainInPane(window);
        ASSERT_TRUE(explained(window->GetForm()));
        quickPlan = untimed(tree(window->GetForm()));
        ASSERT_EQ(quickPlan.size(), 3) << qPrintable(output());
        delete window;
    }

    const HeldLogon cases[] = {{"answered", LogonEnd::Answered},
                               {"refused", LogonEnd::Refused},
                               {"Escape", LogonEnd::Escape},
                               {"window closed", LogonEnd::WindowClosed}};
    for (const HeldLogon& c : cases) {
        SCOPED_TRACE(c.name);
        frame->ClearOutput();
        FakeOracle::delayNextLogon(3000);
        if (c.end == LogonEnd::Refused)
            FakeOracle::refuseNextLogon(12154, "TNS:could not resolve the connect identifier specified");
        const int planSession = FakeOracle::sessionCount();
        Heartbeat heartbeat;
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::ExplainPlan, true);
        ASSERT_TRUE(eventually([openPlan] { return openPlan->isEnabled(); }));
        openPlan->trigger();
        QPointer<AOracleExplainPlanChildFrame> window =
            qobject_cast<AOracleExplainPlanChildFrame*>(activeWindow());
        ASSERT_NE(window, nullptr);
        AOracleExplainPlanDlg* form = window->GetForm();
        ASSERT_TRUE(form->LogsOn()) << "the command returned before the server answered";
        EXPECT_TRUE(eventually([this] {
            return frame->GetStatusBar()->GetPaneText().startsWith(
                QStringLiteral("Waiting for the server: "));
        })) << qPrintable(frame->GetStatusBar()->GetPaneText());
        EXPECT_FALSE(form->GetOwnerBox()->isEnabled() || form->GetTableNameEdit()->isEnabled() ||
                     form->GetSavedPlanList()->isEnabled());
        CommandState deleteEntry;
        form->OnUpdateCommand(CommandId::DeleteEntry, deleteEntry);
        EXPECT_FALSE(deleteEntry.enabled);
        explainInPane(window);
        EXPECT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 10; }));
        ASSERT_TRUE(form->LogsOn()) << "the statement came in while the server held the logon";
        if (c.end == LogonEnd::Answered) {
            window->resize(900, 640);
            grabToPng(window, QStringLiteral("oracle-explain-plan-connecting"));
            heartbeat.Skip();
        }
        EXPECT_EQ(FakeOracle::sessionCount(), planSession);

        switch (c.end) {
        case LogonEnd::Answered:
            ASSERT_TRUE(eventually([form] { return !form->LogsOn(); }));
            ASSERT_TRUE(eventually([form] { return form->GetPlanTree()->topLevelItemCount() > 0; }))
                << qPrintable(output());
            ASSERT_TRUE(explained(form));
            EXPECT_EQ(untimed(tree(form)), quickPlan);
            EXPECT_EQ(form->GetIdentificationEdit()->text(), QStringLiteral("SYSTEM"));
            EXPECT_TRUE(form->GetOwnerBox()->isEnabled());
            EXPECT_EQ(count(planSession, explain), 1) << "explained once";
            EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
            break;
        case LogonEnd::Refused:
            ASSERT_TRUE(eventually([form] { return !form->LogsOn(); }));
            ASSERT_EQ(boxes->count(), 1);
            EXPECT_TRUE(boxes->texts().front().startsWith(
                QStringLiteral("ORA-12154: TNS:could not resolve the connect identifier specified")))
                << qPrintable(boxes->texts().front());
            boxes->clear();
            EXPECT_EQ(form->GetOwnerBox()->count(), 0);
            EXPECT_TRUE(form->GetTableNameEdit()->isEnabled()) << "the window is not left connecting";
            break;
        case LogonEnd::Escape:
            QTest::keyClick(window->GetStatementPane()->GetArea(), Qt::Key_Escape);
            ASSERT_TRUE(eventually([form] { return !form->LogsOn(); }));
            EXPECT_TRUE(output().contains(QStringLiteral("Logon cancelled: system@ORCL")))
                << qPrintable(output());
            EXPECT_EQ(form->GetOwnerBox()->count(), 0);
            EXPECT_EQ(FakeOracle::sessionCount(), planSession) << "given up before the server answered";
            EXPECT_TRUE(eventually([this] {
                return frame->GetStatusBar()->GetPaneText() == QStringLiteral("Ready");
            })) << qPrintable(frame->GetStatusBar()->GetPaneText());
            break;
        case LogonEnd::WindowClosed:
            window->close();
            EXPECT_TRUE(eventually([&window] { return window.isNull(); }));
            break;
        }
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        if (c.end == LogonEnd::Refused) {
            EXPECT_EQ(FakeOracle::sessionCount(), planSession) << "no session";
        } else if (c.end != LogonEnd::Answered) {
            // The logon given up is broken at the server, which answers it without a session.
            EXPECT_TRUE(eventually([] { return FakeOracle::heldLogons() == 0; }))
                << "the break reached the server";
            EXPECT_EQ(FakeOracle::sessionCount(), planSession) << "no session began";
            QCoreApplication::processEvents();
            EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
        }
        if (c.end == LogonEnd::Refused || c.end == LogonEnd::Escape) {
            // The next explain logs on again and reads the owners and the plan table before it.
            const int nextSession = FakeOracle::sessionCount();
            explainInPane(window);
            ASSERT_TRUE(eventually([form] { return form->GetPlanTree()->topLevelItemCount() > 0; }))
                << qPrintable(output());
            ASSERT_TRUE(explained(form));
            EXPECT_EQ(untimed(tree(form)), quickPlan);
            EXPECT_EQ(form->GetOwnerBox()->currentText(), QStringLiteral("SYSTEM"));
            EXPECT_EQ(count(nextSession, explain), 1);
            EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
        }
        delete window.data();
    }
}

TEST_F(OracleExplainPlanWindowTest, AFreshSchemaIsOfferedTheRebuildThenANewPlanTableAndOnlyCreatesIt) {
    boxes->answer(MessageBox::IdYes);
    boxes->answer(MessageBox::IdYes);
    AOracleExplainPlanChildFrame* window = open();
    ASSERT_NE(window, nullptr);
    AOracleExplainPlanDlg* form = window->GetForm();
    EXPECT_EQ(
        boxes->texts(),
        (QStringList{"KorvaneSQL has detected, that the actual PLAN_TABLE has no COST entry. With that "
                     "table, KorvaenSQL is unable to display cost information in the explain plan.\nWould "
                     "you like to create a new PLAN_TABLE with a newer structure ?",
                     "Plantable SYSTEM.PLAN_TABLE is corrupt or table does not exist. Would you like to "
                     "create a new plantable ?"}));
    // The rebuild's DROP fails, as there is no table, and says why; the new table is only created.
    EXPECT_EQ(count("DROP TABLE SYSTEM.PLAN_TABLE"), 1);
    const auto texts = executed(PlanSession);
    const auto create = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.rfind("CREATE TABLE", 0) == 0;
    });
    ASSERT_NE(create, texts.end());
    EXPECT_EQ(create->rfind("CREATE TABLE SYSTEM.PLAN_TABLE ( statement_id", 0), 0u) << *create;
    EXPECT_EQ(std::count(create, texts.end(), "DROP TABLE SYSTEM.PLAN_TABLE"), 0)
        << "no DROP after the create";
    EXPECT_TRUE(output().contains(QStringLiteral("ORA-00942"))) << qPrintable(output());
    EXPECT_TRUE(
        output().contains(QStringLiteral("Table SYSTEM.PLAN_TABLE for explainplan has been created.")));
    // The owners without PUBLIC, the node's user chosen; its identification and the plan table.
    EXPECT_FALSE(form->GetOwnerBox()->findText(QStringLiteral("PUBLIC")) >= 0);
    EXPECT_GE(form->GetOwnerBox()->findText(QStringLiteral("HR")), 0);
    EXPECT_EQ(form->GetOwnerBox()->currentText(), QStringLiteral("SYSTEM"));
    EXPECT_EQ(form->GetIdentificationEdit()->text(), QStringLiteral("SYSTEM"));
    EXPECT_EQ(form->GetTableNameEdit()->text(), QStringLiteral("PLAN_TABLE"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Oracle explain plan : ORCL - system"));
    // The table made is the stand-in's: in the dictionary, and listed (empty) at once.
    EXPECT_EQ(form->GetSavedPlanList()->GetItemCount(), 0);
    std::string error;
    EXPECT_TRUE(dictionaryStatement("SELECT 1 FROM sys.dba_objects WHERE owner = 'SYSTEM' AND object_name = "
                                    "'PLAN_TABLE' AND object_type = 'TABLE'",
                                    &error))
        << error;
}

TEST_F(OracleExplainPlanWindowTest,
       AnOlderPlanTableDeclinedListsNewestFirstWithoutStatementsAndShowsTheTree) {
    createPlanTable(false);
    sql("INSERT INTO system.plan_table (statement_id, timestamp, operation, options, object_owner, "
        "object_name, "
        "object_type, id, parent_id, cost) VALUES "
        "('ORACLE', '2026-12-17 21:00:00', 'SELECT STATEMENT', NULL, NULL, NULL, NULL, 0, NULL, NULL), "
        "('ORACLE', '2026-12-17 21:00:00', 'NESTED LOOPS', NULL, NULL, NULL, NULL, 1, 0, 4), "
        "('ORACLE', '2026-12-17 21:00:00', 'TABLE ACCESS', 'FULL', 'SCOTT', 'EMP', NULL, 2, 1, 2), "
        "('ORACLE', '2026-12-17 21:00:00', 'INDEX', 'UNIQUE SCAN', 'SCOTT', 'PK_DEPT', 'UNIQUE', 3, 1, 1), "
        "('ORACLE', '2026-12-17 21:00:00', 'AND-EQUAL', NULL, NULL, NULL, NULL, 2000, 999, NULL), "
        "('ORACLE', '2026-12-17 21:00:00', 'SORT', 'ORDER BY', NULL, NULL, NULL, 2001, 2000, NULL), "
        "('LATER', '2027-01-02 08:00:00', 'SELECT STATEMENT', NULL, NULL, NULL, NULL, 0, NULL, 3)");
    boxes->answer(MessageBox::IdNo);
    AOracleExplainPlanChildFrame* window = open();
    ASSERT_NE(window, nullptr);
    AOracleExplainPlanDlg* form = window->GetForm();
    EXPECT_EQ(boxes->count(), 1) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(count("DROP TABLE SYSTEM.PLAN_TABLE"), 0);
    // By the time, not by the day of the month the shown text begins with.
    ASSERT_EQ(form->GetSavedPlanList()->GetItemCount(), 2);
    EXPECT_EQ(row(form, 0), (QStringList{"LATER", "n/a", "", "02.01.2027 08:00:00"}));
    EXPECT_EQ(row(form, 1), (QStringList{"ORACLE", "n/a", "", "17.12.2026 21:00:00"}));

    const QModelIndex second = form->GetSavedPlanList()->model()->index(1, 0);
    emit form->GetSavedPlanList()->clicked(second);
    ASSERT_TRUE(explained(form)) << "the plan's steps are read on the worker";
    EXPECT_EQ(tree(form), (QStringList{"ORACLE - SELECT STATEMENT - Cost=0 - 17.12.2026 21:00:00",
                                       "  NESTED LOOPS ", "    TABLE ACCESS(FULL) - SCOTT.EMP ",
                                       "    INDEX(UNIQUE SCAN) - SCOTT.PK_DEPT (UNIQUE)", "AND-EQUAL ",
                                       "  SORT(ORDER BY)"}));
    // The identification reached the plan query as a bound value.
    for (const Event& event : log(PlanSession))
        if (event.kind == EventKind::Execute && event.statement.find("OPERATION") != std::string::npos)
            EXPECT_EQ(event.binds, std::vector<std::string>{"ORACLE"});
    QTreeWidgetItem* top = form->GetPlanTree()->topLevelItem(0);
    EXPECT_TRUE(top->isExpanded() && top->child(0)->isExpanded());
    EXPECT_FALSE(top->icon(0).isNull());
    window->resize(900, 640);
    grabToPng(window, QStringLiteral("oracle-explain-plan"));
}

// With the older table kept, an explain stores no statement and asks nothing again: the new plan
// is listed without its statement, its steps are shown with their cost, and the one commit comes
// after the plan was read.
TEST_F(OracleExplainPlanWindowTest, AnExplainIntoADeclinedOlderPlanTableListsAndShowsItWithoutAsking) {
    createPlanTable(false);
    boxes->answer(MessageBox::IdNo);
    AOracleExplainPlanChildFrame* window = open();
    ASSERT_NE(window, nullptr);
    AOracleExplainPlanDlg* form = window->GetForm();
    ASSERT_EQ(boxes->count(), 1) << qPrintable(boxes->texts().join(u'\n'));
    const int checks = count(CostAndStatement);
    const std::size_t before = log(PlanSession).size();
    AEditExplainPlanView* pane = window->GetStatementPane();
    setText(pane, QStringLiteral("SELECT * FROM hr.employees WHERE last_name = 'King'"));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    pane->setFocus();
    QTest::keyClick(pane->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(explained(form));

    EXPECT_EQ(boxes->count(), 1) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(count(CostAndStatement), checks) << "the kept table is not checked again";
    EXPECT_EQ(count("UPDATE SYSTEM.PLAN_TABLE SET sqlstatement = :1 WHERE STATEMENT_ID = :2"), 0);
    ASSERT_EQ(form->GetSavedPlanList()->GetItemCount(), 1);
    EXPECT_EQ(row(form, 0).mid(0, 2), (QStringList{"SYSTEM", "n/a"}));
    const QStringList steps = tree(form);
    ASSERT_EQ(steps.size(), 3) << qPrintable(steps.join(u'\n'));
    EXPECT_TRUE(steps[0].startsWith(QStringLiteral("SYSTEM - SELECT STATEMENT - Cost=")))
        << qPrintable(steps[0]);
    const std::vector<Event> events = log(PlanSession);
    std::vector<std::string> sent;
    for (std::size_t index = before; index < events.size(); ++index) {
        if (events[index].kind == EventKind::Commit) {
            sent.push_back("commit");
        } else if (events[index].kind == EventKind::Execute &&
                   events[index].statement.find("OPERATION") != std::string::npos) {
            sent.push_back("plan read");
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"plan read", "commit"}));
}

TEST_F(OracleExplainPlanWindowTest, F9ExplainsTheStatementStoresItAndCommitsAndAnEmptyIdentificationStops) {
    createPlanTable(true);
    AOracleExplainPlanChildFrame* window = open();
    ASSERT_NE(window, nullptr);
    AOracleExplainPlanDlg* form = window->GetForm();
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    AEditExplainPlanView* pane = window->GetStatementPane();
    setText(pane, QStringLiteral("SELECT * FROM hr.employees WHERE last_name = 'King'\n;"));
    form->GetCommentEdit()->setText(QStringLiteral("the boss"));
    // The main window's keys work while it is the active window.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    pane->setFocus();
    QTest::keyClick(pane->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(explained(form));

    const std::string explain =
        "EXPLAIN PLAN SET STATEMENT_ID = 'SYSTEM' INTO SYSTEM.PLAN_TABLE FOR SELECT * "
        "FROM hr.employees WHERE last_name = 'King'";
    const auto texts = executed(PlanSession);
    const auto at = std::find(texts.begin(), texts.end(), explain);
    ASSERT_NE(at, texts.end()) << "the statement without its closing ';'";
    EXPECT_EQ(firstExecution(Delete, PlanSession).binds, std::vector<std::string>{"SYSTEM"})
        << "the earlier plan goes first";
    const Event stored =
        firstExecution("UPDATE SYSTEM.PLAN_TABLE SET sqlstatement = :1 WHERE STATEMENT_ID = :2", PlanSession);
    ASSERT_EQ(stored.binds.size(), 2u);
    EXPECT_EQ(stored.binds[0], "SELECT * FROM hr.employees WHERE last_name = 'King'") << "its quotes intact";
    EXPECT_EQ(stored.binds[1], "SYSTEM");
    EXPECT_EQ(firstExecution("UPDATE SYSTEM.PLAN_TABLE SET remarks = :1 WHERE STATEMENT_ID = :2", PlanSession)
                  .binds,
              (std::vector<std::string>{"the boss", "SYSTEM"}));
    const auto commits = [](int session) {
        int counted = 0;
        for (const Event& event : log(session))
            counted += event.kind == EventKind::Commit ? 1 : 0;
        return counted;
    };
    EXPECT_EQ(commits(PlanSession), 2) << "after the statement is stored and after the plan is shown";
    EXPECT_EQ(commits(0), 0) << "nothing of the node's session";
    // The plan the stand-in wrote for the query, listed with its statement and comment.
    ASSERT_EQ(form->GetSavedPlanList()->GetItemCount(), 1);
    EXPECT_EQ(row(form, 0).mid(0, 3),
              (QStringList{"SYSTEM", "SELECT * FROM hr.employees WHERE last_name = 'King'", "the boss"}));
    const QStringList steps = tree(form);
    ASSERT_EQ(steps.size(), 3) << qPrintable(steps.join(u'\n'));
    EXPECT_TRUE(steps[0].startsWith(QStringLiteral("SYSTEM - SELECT STATEMENT - Cost=")))
        << qPrintable(steps[0]);
    EXPECT_EQ(steps.mid(1), (QStringList{"  TABLE ACCESS(BY INDEX ROWID) - HR.EMPLOYEES (TABLE)",
                                         "    INDEX(RANGE SCAN) - HR.EMP_NAME_IX (INDEX)"}));
    EXPECT_FALSE(output().contains(QStringLiteral("cut to its first 4000 bytes")));

    // A statement over 4000 bytes is stored cut, and says so.
    setText(pane, QStringLiteral("SELECT '") + QString(4100, u'x') + QStringLiteral("' FROM hr.jobs"));
    QTest::keyClick(pane->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(explained(form));
    EXPECT_TRUE(output().contains(
        QStringLiteral("The statement has been stored in the plan table cut to its first 4000 bytes.")));

    // A query of a table that does not exist: the server's reason, and no plan.
    setText(pane, QStringLiteral("SELECT * FROM emp"));
    QTest::keyClick(pane->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(explained(form));
    EXPECT_TRUE(output().contains(QStringLiteral("ORA-00942: table or view does not exist")))
        << qPrintable(output());
    EXPECT_TRUE(form->GetPlanTree()->topLevelItemCount() > 0) << "the plan shown before stays";

    const std::size_t before = log(PlanSession).size();
    form->GetIdentificationEdit()->clear();
    QTest::keyClick(pane->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(explained(form));
    EXPECT_EQ(boxes->texts(),
              QStringList{"Could not save explain plan. Please insert a statement identification."});
    EXPECT_EQ(log(PlanSession).size(), before) << "nothing sent";
}

// An SQL window's change stays its own: the explain commits on the window's own session, and
// the SQL window's Rollback still ends the change it made.
TEST_F(OracleExplainPlanWindowTest, AnExplainLeavesAnSqlWindowsUncommittedChangeToItsRollback) {
    ASSERT_TRUE(execute(CommandId::SqlWindow));
    auto* sqlWindow = qobject_cast<CBrowseChildFrame*>(activeWindow());
    ASSERT_NE(sqlWindow, nullptr);
    CSampleView* editor = activeEditor();
    ASSERT_NE(editor, nullptr);
    const std::string update = "UPDATE hr.employees SET salary = salary + 1 WHERE employee_id = 100";
    CCrystalTextBuffer* buffer = editor->GetTextBuffer();
    buffer->FreeAll();
    buffer->InitNew(CCrystalTextBuffer::NewTextMode, false);
    buffer->LoadFromStringA(QString::fromStdString(update));
    QSignalSpy finished(editor->GetGridView(), &CMyGridView::runFinished);
    QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000)) << qPrintable(output());
    int changer = -1;
    for (int session = 0; session < sessionCount() && changer < 0; ++session)
        for (const std::string& text : executed(session))
            if (text == update)
                changer = session;
    ASSERT_GE(changer, 0);

    createPlanTable(true);
    AOracleExplainPlanChildFrame* window = open();
    ASSERT_NE(window, nullptr);
    setText(window->GetStatementPane(), QStringLiteral("SELECT * FROM hr.employees"));
    window->GetForm()->OnCommand(CommandId::Execute);
    ASSERT_TRUE(explained(window->GetForm()));
    ASSERT_EQ(window->GetForm()->GetPlanTree()->topLevelItemCount(), 1);

    // Back in the SQL window, as the user clicks into its editor: the main window is active again
    // (the welcome window may have taken that while the plan was made).
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    frame->GetMdiArea()->setActiveSubWindow(sqlWindow);
    editor->setFocus();
    QAction* rollback = frame->GetCommandRouter()->GetAction(CommandId::Rollback);
    ASSERT_NE(rollback, nullptr);
    ASSERT_TRUE(eventually([rollback] { return rollback->isEnabled(); }, 5000));
    rollback->trigger();
    // The rollback runs on the SQL window's grid worker.
    ASSERT_TRUE(eventually([editor] { return !editor->GetGridView()->IsWritingRows(); }, 5000));
    // The changing session saw no commit from the update on, and its rollback came.
    std::vector<EventKind> after;
    bool changed = false;
    for (const Event& event : log(changer)) {
        changed = changed || (event.kind == EventKind::Execute && event.statement == update);
        if (changed && (event.kind == EventKind::Commit || event.kind == EventKind::Rollback))
            after.push_back(event.kind);
    }
    EXPECT_EQ(after, std::vector<EventKind>{EventKind::Rollback});
}

TEST_F(OracleExplainPlanWindowTest, DeletingTheActiveEntryBindsItsIdentificationCommitsAndDropsTheRow) {
    createPlanTable(true);
    sql("INSERT INTO system.plan_table (statement_id, timestamp, operation, id, sqlstatement) VALUES "
        "('FIRST', '2026-12-17 21:00:00', 'SELECT STATEMENT', 0, 'SELECT 1 FROM dual'), "
        "('SECOND', '2026-12-18 21:00:00', 'SELECT STATEMENT', 0, 'SELECT 2 FROM dual')");
    AOracleExplainPlanChildFrame* window = open();
    ASSERT_NE(window, nullptr);
    AOracleExplainPlanDlg* form = window->GetForm();
    ASSERT_EQ(form->GetSavedPlanList()->GetItemCount(), 2);
    EXPECT_EQ(row(form, 0).value(1), QStringLiteral("SELECT 2 FROM dual"));
    selectReportRows(*form->GetSavedPlanList(), {0});

    boxes->answer(MessageBox::IdNo);
    form->OnCommand(CommandId::DeleteEntry);
    ASSERT_TRUE(explained(form));
    EXPECT_EQ(count(Delete), 0) << "No deletes nothing";

    boxes->answer(MessageBox::IdYes);
    form->OnCommand(CommandId::DeleteEntry);
    ASSERT_TRUE(explained(form));
    EXPECT_EQ(firstExecution(Delete, PlanSession).binds, std::vector<std::string>{"SECOND"});
    EXPECT_EQ(log(PlanSession).back().kind, EventKind::Commit);
    EXPECT_EQ(form->GetSavedPlanList()->GetItemCount(), 1);
    EXPECT_EQ(row(form, 0).value(0), QStringLiteral("FIRST"));
}

// Opened on a procedure whose source the node does not hold, the window has nothing to load: its
// pane starts empty and holds what the user types. Pointing at the pane, and at a pane whose
// buffer holds no line at all, is safe.
TEST_F(OracleExplainPlanWindowTest, OpenedOnAProcedureThePaneStartsEmptyAndPointingAtItIsSafe) {
    ScriptedNode* procedure = node(118, QStringLiteral("HR"), QStringLiteral("ADD_JOB_HISTORY"), root);
    ASSERT_NE(procedure->GetConnection(), nullptr);
    boxes->answer(MessageBox::IdYes);
    boxes->answer(MessageBox::IdYes);
    AOracleExplainPlanChildFrame* window = open();
    ASSERT_NE(window, nullptr);
    AOracleExplainPlanDlg* form = window->GetForm();
    EXPECT_EQ(boxes->count(), 2) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_FALSE(boxes->texts().join(u'\n').contains(QStringLiteral("Unable to retrieve source")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Oracle explain plan : ORCL - system"))
        << "titled after the connection, not the procedure";
    AEditExplainPlanView* pane = window->GetStatementPane();
    EXPECT_EQ(pane->GetLineCount(), 1);
    EXPECT_EQ(pane->GetLineLength(0), 0);

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    pane->setFocus();
    QTest::keyClicks(pane->GetArea(), QStringLiteral("SELECT * FROM hr.jobs"));
    QTest::keyClick(pane->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(explained(form));
    ASSERT_EQ(form->GetPlanTree()->topLevelItemCount(), 1) << qPrintable(output());
    const QPoint places[] = {{2, 2}, {2, 300}, {120, 4}, {400, 300}};
    for (const QPoint& at : places)
        QTest::mouseMove(pane->GetArea(), at);

    // A buffer freed of every line, and not filled again.
    pane->LocateTextBuffer()->FreeAll();
    EXPECT_EQ(pane->GetLineCount(), 1) << "one empty line to point at";
    EXPECT_EQ(pane->GetLineChars(0), nullptr);
    for (const QPoint& at : places) {
        EXPECT_EQ(pane->ClientToText(at), QPoint(0, 0));
        QTest::mouseMove(pane->GetArea(), at);
    }
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home})
        QTest::keyClick(pane->GetArea(), key);
    EXPECT_EQ(pane->GoToLine(5), 0);
    pane->GetArea()->repaint();
}

} // namespace
