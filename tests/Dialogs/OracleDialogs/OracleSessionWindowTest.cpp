#include "AMenu/AMenu.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Dialogs/OracleDialogs/AOracleBuildStatistics.h"
#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"
#include "Frames/AChildFrm.h"
#include "OracleToolFixture.h"
#include "OracleToolLog.h"
#include "ReportRows.h"
#include "Sessionmanagement/ASessionView.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "support/Screens.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

using namespace FakeOracle;

const std::string SessionList =
    "SELECT sid,        username,        status,        server,        schemaname,        machine,        "
    "terminal,        program,        type FROM   sys.v_$session";
const std::string SerialLookup = "SELECT serial# FROM   sys.v_$session WHERE  sid = :1";

// The rows a listing of the sessions shows: the dictionary's, and the test's own below them.
class OracleSessionWindowTest : public OracleToolFixture {
protected:
    void SetUp() override {
        OracleToolFixture::SetUp();
        addSession(12, 345, "SCOTT", "INACTIVE", "SQL Developer");
        addSession(40, 41, "HR", "KILLED", "sqlplus@korvane");
    }
    static void addSession(int sid, int serial, const char* user, const char* status, const char* program) {
        std::string error;
        ASSERT_TRUE(dictionaryStatement(
            "INSERT INTO sys.\"v_$session\" (sid, \"SERIAL#\", username, status, type, program, server, "
            "schemaname, machine, terminal, con_id) VALUES (" +
                std::to_string(sid) + ", " + std::to_string(serial) + ", '" + user + "', '" + status +
                "', 'USER', '" + program + "', 'DEDICATED', '" + user + "', 'korvane', 'pts/1', 0)",
            &error))
            << error;
    }
    ASessionView* open() {
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::Session, true);
        execute(CommandId::SessionManager);
        AChildFrm* window = activeWindow();
        auto* view = window != nullptr ? qobject_cast<ASessionView*>(window->GetClient()) : nullptr;
        // The list is read on a worker: the test looks once its rows are in.
        if (view != nullptr)
            view->WaitForListing();
        return view;
    }
    static int rowOf(ASessionView* view, const QString& sid) {
        for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
            if (view->CellText(row, 1) == sid)
                return row;
        return -1;
    }
    static void select(ASessionView* view, const QList<int>& rows) {
        selectReportRows(view->GetReportCtrl(), rows);
    }
    static int count(const std::vector<std::string>& texts, const std::string& text) {
        return int(std::count(texts.begin(), texts.end(), text));
    }
};

TEST_F(OracleSessionWindowTest, TheListShowsEverySessionOnTopInTurnWithItsStatusPicture) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    CReportCtrl& report = view->GetReportCtrl();
    ASSERT_GE(report.GetItemCount(), 5);
    // Each row goes on top: the last session read is the first row.
    EXPECT_EQ(view->CellText(0, 1), QStringLiteral("40"));
    EXPECT_EQ(view->CellText(1, 1), QStringLiteral("12"));
    EXPECT_EQ(view->CellText(report.GetItemCount() - 1, 1), QStringLiteral("1"));
    EXPECT_EQ(
        (QStringList{view->CellText(1, 2), view->CellText(1, 3), view->CellText(1, 4), view->CellText(1, 5),
                     view->CellText(1, 6), view->CellText(1, 7), view->CellText(1, 8), view->CellText(1, 9)}),
        (QStringList{"SCOTT", "INACTIVE", "DEDICATED", "SCOTT", "korvane", "pts/1", "SQL Developer",
                     "USER"}));
    EXPECT_EQ(view->CellImage(rowOf(view, QStringLiteral("12")), 0), ASessionView::Inactive);
    EXPECT_EQ(view->CellImage(rowOf(view, QStringLiteral("40")), 0), ASessionView::Other);
    EXPECT_EQ(view->CellImage(rowOf(view, QStringLiteral("1")), 0), ASessionView::Active);
    EXPECT_EQ(activeWindow()->windowTitle(), QStringLiteral("Oracle Database : ORCL - SYSTEM"));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    grabToPng(activeWindow(), QStringLiteral("oracle-session-manager"));

    const struct {
        const char* status;
        int image;
    } statuses[] = {{"ACTIVE", ASessionView::Active},
                    {"INACTIVE", ASessionView::Inactive},
                    {"KILLED", ASessionView::Other},
                    {"active", ASessionView::Other}};
    for (const auto& c : statuses)
        EXPECT_EQ(ASessionView::ImageOfStatus(QString::fromLatin1(c.status)), c.image) << c.status;
}

TEST_F(OracleSessionWindowTest, TheMenuOffersKillAllOnlyForSeveralRows) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    const auto entries = [view](int selected) {
        AMenu menu(view);
        view->FillContextMenu(menu, selected);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    const QStringList single{"Refresh sessionmanagement\tF5", "-", "&Kill process", "&Show information"};
    EXPECT_EQ(entries(0), single);
    EXPECT_EQ(entries(1), single);
    EXPECT_EQ(entries(2), QStringList{"&Kill all selected processes"});
}

TEST_F(OracleSessionWindowTest, AKillAsksFirstThenSendsTheBoundSerialLookupAndListsAgain) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    everySession().on("ALTER SYSTEM KILL SESSION '12,345'");
    select(view, {rowOf(view, QStringLiteral("12"))});
    const std::size_t before = log(0).size();

    boxes->answer(MessageBox::IdNo);
    view->OnKillProcess();
    EXPECT_EQ(log(0).size(), before) << "No sends nothing and does not list again";

    boxes->answer(MessageBox::IdYes);
    view->OnKillProcess();
    view->WaitForListing();
    EXPECT_EQ(firstExecution(SerialLookup).binds, std::vector<std::string>{"12"});
    EXPECT_EQ(count(executed(0), "ALTER SYSTEM KILL SESSION '12,345'"), 1);
    EXPECT_EQ(count(executed(0), SessionList), 2) << "listed again after the kill";
    EXPECT_EQ(boxes->texts(), (QStringList{"Are you sure you want to kill the selected process ?",
                                           "Are you sure you want to kill the selected process ?"}));

    // Without a selected row nothing is killed, but the list is read again.
    view->GetReportCtrl().clearSelection();
    boxes->answer(MessageBox::IdYes);
    view->OnKillProcess();
    view->WaitForListing();
    EXPECT_EQ(count(executed(0), SerialLookup), 1);
    EXPECT_EQ(count(executed(0), SessionList), 3);
}

TEST_F(OracleSessionWindowTest, ARefusedKillLeavesTheServersReasonInTheOutputWindow) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    everySession().on("ALTER SYSTEM KILL SESSION '12,345'").error(1031, "insufficient privileges");
    everySession().on("ALTER SYSTEM KILL SESSION '40,41'").error(1031, "insufficient privileges");
    select(view, {rowOf(view, QStringLiteral("12")), rowOf(view, QStringLiteral("40"))});
    boxes->answer(MessageBox::IdYes);
    view->OnKillProcesses();
    view->WaitForListing();
    EXPECT_EQ(boxes->texts(), QStringList{"Are you sure you want to kill all the selected processes ?"});
    // One line for each refusal, in the order of the rows.
    const QString shown = output();
    const qsizetype first =
        shown.indexOf(QStringLiteral("Session 40 has not been killed: ORA-01031: insufficient privileges"));
    const qsizetype second =
        shown.indexOf(QStringLiteral("Session 12 has not been killed: ORA-01031: insufficient privileges"));
    EXPECT_GE(first, 0) << qPrintable(shown);
    EXPECT_GT(second, first) << qPrintable(shown);
    EXPECT_EQ(shown.count(QStringLiteral("has not been killed")), 2);
    EXPECT_EQ(count(executed(0), SessionList), 2);
}

TEST_F(OracleSessionWindowTest, ASessionThatMayNotReadTheSessionsGetsTheBoxAndAnEmptyList) {
    everySession().on(SessionList).error(942, "table or view does not exist");
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"Sessionmanagement is not accessable. It seems that you don´t have "
                                          "enough rights to see the session information."});
}

TEST_F(OracleSessionWindowTest, AWindowClosedWhileItListsFreesTheConnectionAndTheNextWindowLists) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    std::vector<Column> columns;
    for (const char* name :
         {"SID", "USERNAME", "STATUS", "SERVER", "SCHEMANAME", "MACHINE", "TERMINAL", "PROGRAM", "TYPE"})
        columns.push_back({name});
    everySession()
        .on(SessionList)
        .columns(columns)
        .rows({{"77", "HR", "ACTIVE", "DEDICATED", "HR", "korvane", "pts/2", "sqlplus", "USER"}})
        .delayExecute(300);
    // Closed at once: the read handed to the worker runs to its end all the same.
    view->OnCommand(CommandId::Refresh);
    delete frame->GetMdiArea()->activeSubWindow();
    EXPECT_FALSE(login->busyState().isBusy());

    view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetReportCtrl().GetItemCount(), 1);
    EXPECT_EQ(view->CellText(0, 1), QStringLiteral("77"));
    EXPECT_FALSE(login->busyState().isBusy());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The sheet of a session, looked at while it runs modally, then closed.
class OracleSessionSheetTest : public OracleSessionWindowTest {
protected:
    void SetUp() override {
        OracleSessionWindowTest::SetUp();
        for (const char* sql :
             {"UPDATE sys.\"v_$session\" SET sql_hash_value = 100, osuser = 'scott', pdml_status = "
              "'DISABLED' "
              "WHERE sid = 12",
              "INSERT INTO sys.\"gv_$statname\" (inst_id, \"STATISTIC#\", name, class) VALUES "
              "(1, 0, 'logons cumulative', 1), (1, 1, 'user commits', 1), (1, 2, 'redo size', 2), "
              "(1, 3, 'enqueue waits', 4), (1, 4, 'queue flow control', 128)",
              "INSERT INTO sys.\"v_$sesstat\" (sid, \"STATISTIC#\", value) VALUES (12, 0, 1), (12, 1, 7), "
              "(12, 2, 5120), (12, 3, 0), (12, 4, 3), (40, 0, 1)",
              "INSERT INTO sys.\"v_$open_cursor\" (sid, hash_value) VALUES (12, 100), (12, 200), (12, 300)",
              "INSERT INTO sys.\"gv_$sqlarea\" (inst_id, sql_text, hash_value) VALUES "
              "(1, 'SELECT * FROM emp', 100), (1, 'UPDATE emp SET sal = sal', 300)"}) {
            std::string error;
            ASSERT_TRUE(dictionaryStatement(sql, &error)) << error << "\n" << sql;
        }
    }
    // Shows the sheet of the selected row's session and hands it to the look while it runs.
    void showSheet(ASessionView* view, const std::function<void(CLBTabDemoPropSheet&)>& look) {
        bool looked = false;
        QTimer::singleShot(0, view, [&] {
            auto* sheet = qobject_cast<CLBTabDemoPropSheet*>(QApplication::activeModalWidget());
            if (sheet != nullptr) {
                looked = true;
                look(*sheet);
                sheet->reject();
            }
        });
        view->OnShowProcesses();
        QCoreApplication::processEvents();
        if (!looked)
            ADD_FAILURE() << "no sheet";
    }
    static QStringList rows(CPropertyList* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->PropertyItem(i)->Name() + QStringLiteral(" = ") + list->PropertyItem(i)->Value();
        return texts;
    }
    static QStringList lines(QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
};

TEST_F(OracleSessionSheetTest, TheSheetShowsTheSessionsRowItsStatisticsByClassAndItsCursors) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    select(view, {rowOf(view, QStringLiteral("12"))});
    showSheet(view, [&](CLBTabDemoPropSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Session Info"));
        ASSERT_EQ(sheet.GetPageCount(), 3);
        auto* general = static_cast<AOracleSessionInfo*>(sheet.GetPage(0));
        const QStringList row = rows(general->GetPropertyList());
        EXPECT_EQ(row.size(), 44);
        // The sheet grows to the General page's rows at its first show, within the screen.
        CPropertyList* list = general->GetPropertyList();
        const int most = sheet.screen()->availableGeometry().height() * 9 / 10;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return list->viewport()->height() >= 44 * CPropertyList::RowHeight || sheet.height() == most;
        })) << list->viewport()->height()
            << " in a sheet of " << sheet.height();
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(row.value(1), QStringLiteral("SID = 12"));
        EXPECT_TRUE(row.contains(QStringLiteral("OSUSER = scott"))) << qPrintable(row.join(u'\n'));
        EXPECT_TRUE(row.contains(QStringLiteral("PDBM_STATUS = DISABLED")));
        grabToPng(&sheet, QStringLiteral("oracle-session-sheet-general"));

        sheet.GetTabControl()->setCurrentIndex(1);
        auto* statistics = static_cast<AOracleSessionInfo*>(sheet.GetPage(1));
        EXPECT_EQ(statistics->GetComboBox()->currentText(), QStringLiteral("User"));
        EXPECT_EQ(rows(statistics->GetPropertyList()),
                  (QStringList{"logons cumulative = 1", "user commits = 7"}));
        const struct {
            const char* category;
            QStringList shown;
        } categories[] = {
            {"Redo", {"redo size = 5120"}},
            {"Other", {"queue flow control = 3"}},
            {"All",
             {"logons cumulative = 1", "user commits = 7", "redo size = 5120", "enqueue waits = 0",
              "queue flow control = 3"}},
        };
        for (const auto& c : categories) {
            statistics->FillStatisticList(QString::fromLatin1(c.category));
            EXPECT_EQ(rows(statistics->GetPropertyList()), c.shown) << c.category;
        }
        grabToPng(&sheet, QStringLiteral("oracle-session-sheet-statistics"));

        sheet.GetTabControl()->setCurrentIndex(2);
        auto* cursors = static_cast<AOracleSessionInfo*>(sheet.GetPage(2));
        EXPECT_FALSE(cursors->GetExplainPlanButton()->isEnabled());
        EXPECT_EQ(lines(cursors->GetCursorList()), QStringList{"SELECT * FROM emp"});
        // A hash without a text in the shared pool adds no line; the server's order stays.
        cursors->FillCursorList(QStringLiteral("All Open Cursors"));
        EXPECT_EQ(lines(cursors->GetCursorList()),
                  (QStringList{"SELECT * FROM emp", "UPDATE emp SET sal = sal"}));
        grabToPng(&sheet, QStringLiteral("oracle-session-sheet-cursors"));
    });
    // The session number reaches the server only as a bound value.
    for (const Event& event : log(0)) {
        if (event.kind != EventKind::Execute || event.statement.find("sid = ") == std::string::npos)
            continue;
        EXPECT_EQ(event.statement.find("12"), std::string::npos) << event.statement;
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleSessionSheetTest, AnEndedSessionLeavesThePagesEmptyAndNoRightsGiveTheBox) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    // No row selected: the sheet of session 0, which does not exist.
    view->GetReportCtrl().clearSelection();
    showSheet(view, [&](CLBTabDemoPropSheet& sheet) {
        EXPECT_EQ(rows(static_cast<AOracleSessionInfo*>(sheet.GetPage(0))->GetPropertyList()), QStringList());
        sheet.GetTabControl()->setCurrentIndex(2);
        EXPECT_EQ(lines(static_cast<AOracleSessionInfo*>(sheet.GetPage(2))->GetCursorList()), QStringList());
    });
    EXPECT_EQ(boxes->count(), 0);

    everySession()
        .on("SELECT 1 FROM   sys.v$session WHERE  ROWNUM < 2")
        .error(942, "table or view does not exist");
    view->OnShowProcesses();
    EXPECT_EQ(boxes->texts(),
              QStringList{"Information of session not accessable. Perhaps the logged in user has "
                          "not enough right to access the necessary tables."});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OracleSessionSheetTest, TheCustomSetReadsAClassOnceWhenItIsFirstOpened) {
    AOracleBuildStatistics dialog;
    dialog.SetParameters(QStringLiteral("12"), login.get());
    AOracleTreeCustomRight* tree = dialog.GetRightTree();
    ASSERT_EQ(tree->topLevelItemCount(), 8);
    QTreeWidgetItem* user = tree->topLevelItem(7);
    ASSERT_EQ(user->text(0), QStringLiteral("User"));
    EXPECT_EQ(user->child(0)->text(0), QStringLiteral("Dummy"));
    user->setExpanded(true);
    user->setExpanded(false);
    user->setExpanded(true);
    QStringList names;
    for (int i = 0; i < user->childCount(); ++i)
        names << user->child(i)->text(0);
    EXPECT_EQ(names, (QStringList{"logons cumulative", "user commits"}));
    int reads = 0;
    for (const Event& event : log(0))
        if (event.kind == EventKind::Execute && event.statement.find("gv_$statname") != std::string::npos) {
            ++reads;
            EXPECT_EQ(event.binds, std::vector<std::string>{"User"});
        }
    EXPECT_EQ(reads, 1);
    grabToPng(&dialog, QStringLiteral("oracle-custom-statistics"));
}

} // namespace
