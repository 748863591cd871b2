#include "AMenu/AMenu.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Dialogs/OracleDialogs/AOracleBuildStatistics.h"
#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"
#include "Dialogs/OracleDialogs/AOracleStatisticFullSql.h"
#include "Frames/AChildFrm.h"
#include "Kernel/Oracle/AOracleCursor.h"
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
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

using namespace FakeOracle;

// Used both to count executions and to script answers by exact text, so the runs of blanks have to
// stay as the window sends them.
const std::string SessionList =
    "SELECT sid,        username,        status,        server,        schemaname,        machine,        "
    "terminal,        program,        type FROM   v$session";
const std::string SerialLookup = "SELECT serial# FROM   v$session WHERE  sid = :1";

// The instance's sessions as the stand-in keeps them: its background processes, the node's
// session, SCOTT's with rows of EMPLOYEES and DEPARTMENTS locked, and HR's, killed while it
// waited for SCOTT's.
class OracleSessionWindowTest : public OracleToolFixture {
protected:
    void SetUp() override {
        // The base comes first: the kill further down runs on its login.
        OracleToolFixture::SetUp();
        // Session numbers are kept as text, the form in which the list cells and the bound values
        // are compared.
        scott = QString::number(startSession("SCOTT", "SQL Developer", "korvane"));
        const int hr = startSession("HR", "sqlplus@korvane", "korvane");
        killed = QString::number(hr);
        ASSERT_TRUE(lockRows(scott.toInt(), "HR.EMPLOYEES"));
        ASSERT_TRUE(lockRows(scott.toInt(), "HR.DEPARTMENTS"));
        // SCOTT's locks have to be in place before HR can wait for one of them.
        ASSERT_TRUE(waitForRows(hr, scott.toInt(), "HR.EMPLOYEES"));
        QString kill = QStringLiteral("ALTER SYSTEM KILL SESSION '%1,%2'").arg(hr).arg(2000 + hr);
        AOracleCursor cursor(login.get(), &kill, 0);
        // ORA-00031 is the expected outcome here, not a failure: the session is marked and stays
        // in the list as killed instead of vanishing.
        ASSERT_EQ(cursor.execute(), 31) << "marked for kill: it was in its call";
        cursor.close();
        own = QString::number(sidOfSession(0));
    }
    ASessionView* open() { return openSessionManager(); }
    // Finds a row by the SID in column 1, or gives -1. Rows move whenever the list is read or
    // sorted, so tests look a session up anew instead of keeping its row number.
    static int rowOf(ASessionView* view, const QString& sid) {
        for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
            if (view->CellText(row, 1) == sid)
                return row;
        return -1;
    }
    static void select(ASessionView* view, const QList<int>& rows) {
        selectReportRows(view->GetReportCtrl(), rows);
    }
    // Counts whole statements that match exactly, not statements that contain the text.
    static int count(const std::vector<std::string>& texts, const std::string& text) {
        return int(std::count(texts.begin(), texts.end(), text));
    }

    QString scott;
    QString killed;
    QString own;
};

TEST_F(OracleSessionWindowTest, TheListShowsEverySessionOnTopInTurnWithItsStatusPicture) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    CReportCtrl& report = view->GetReportCtrl();
    // Three sessions come from the set-up and the login, the rest are background processes.
    ASSERT_GE(report.GetItemCount(), 5);
    // Each row goes on top: the last session read is the first row.
    EXPECT_EQ(view->CellText(0, 1), killed);
    // HR's session was started after SCOTT's, so it is read later and lies above it; session 1 is
    // read first and ends up at the bottom.
    EXPECT_EQ(view->CellText(1, 1), scott);
    EXPECT_EQ(view->CellText(report.GetItemCount() - 1, 1), QStringLiteral("1"));
    // Columns 2 to 9 follow the order of the SELECT list after the sid.
    EXPECT_EQ(
        (QStringList{view->CellText(1, 2), view->CellText(1, 3), view->CellText(1, 4), view->CellText(1, 5),
                     view->CellText(1, 6), view->CellText(1, 7), view->CellText(1, 8), view->CellText(1, 9)}),
        (QStringList{"SCOTT", "INACTIVE", "DEDICATED", "SCOTT", "korvane", "pts/0", "SQL Developer",
                     "USER"}));
    EXPECT_EQ(view->CellImage(rowOf(view, scott), 0), ASessionView::Inactive);
    EXPECT_EQ(view->CellImage(rowOf(view, killed), 0), ASessionView::Other);
    EXPECT_EQ(view->CellImage(rowOf(view, QStringLiteral("1")), 0), ASessionView::Active);
    // The node's own session reads the list: it is in its call.
    EXPECT_EQ(view->CellText(rowOf(view, own), 2), QStringLiteral("SYSTEM"));
    EXPECT_EQ(view->CellImage(rowOf(view, own), 0), ASessionView::Active);
    EXPECT_EQ(activeWindow()->windowTitle(), QStringLiteral("Oracle Database : ORCL - SYSTEM"));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    grabToPng(activeWindow(), QStringLiteral("oracle-session-manager"));

    // The comparison is exact: "active" in lower case gets the picture of an unknown status, just
    // as KILLED does.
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

// A list the user sorted by a column stays sorted by it when it is read again.
TEST_F(OracleSessionWindowTest, ARefreshKeepsTheColumnTheUserSortedBy) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->GetReportCtrl().header();
    // The click lands ten pixels inside the user name's section, clear of the border where a press
    // would start a resize. The section's position is asked for because it shifts when the list is
    // scrolled.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
    QStringList sorted = columnTexts(*view, 2);
    ASSERT_TRUE(std::is_sorted(sorted.begin(), sorted.end())) << qPrintable(sorted.join(u','));
    // The new session is read last and would go on top. With OE above names such as HR the column
    // is out of order unless the list is sorted again after the read.
    startSession("OE");
    ASSERT_TRUE(view->OnCommand(CommandId::Refresh));
    ASSERT_TRUE(settled());
    sorted = columnTexts(*view, 2);
    // Shows that the list really was read again; the old rows alone would pass the order check
    // too.
    EXPECT_TRUE(sorted.contains(QStringLiteral("OE")));
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end())) << qPrintable(sorted.join(u','));
}

TEST_F(OracleSessionWindowTest, TheMenuOffersKillAllOnlyForSeveralRows) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    // Builds a fresh menu for the given number of selected rows and returns its texts, with "-"
    // for a separator, so that order and grouping are compared as well.
    const auto entries = [view](int selected) {
        AMenu menu(view);
        view->FillContextMenu(menu, selected);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    const QStringList single{"Refresh sessionmanagement\tF5", "-", "&Kill process", "&Show information"};
    // No selected row and one selected row give the same menu; from two on, the single-session
    // entries make way for one that kills them all.
    EXPECT_EQ(entries(0), single);
    EXPECT_EQ(entries(1), single);
    EXPECT_EQ(entries(2), QStringList{"&Kill all selected processes"});
}

TEST_F(OracleSessionWindowTest, AKillAsksFirstThenSendsTheBoundSerialLookupAndListsAgain) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    const std::string kill = "ALTER SYSTEM KILL SESSION '" + scott.toStdString() + "," +
                             std::to_string(2000 + scott.toInt()) + "'";
    select(view, {rowOf(view, scott)});
    // The size of the log is the measure for the refused question: a lookup, a kill or a new
    // listing would each make it grow.
    const std::size_t before = log(0).size();

    // The answer is set before the call, because the question is asked and answered inside it.
    boxes->answer(MessageBox::IdNo);
    view->OnKillProcess();
    EXPECT_EQ(log(0).size(), before) << "No sends nothing and does not list again";

    boxes->answer(MessageBox::IdYes);
    view->OnKillProcess();
    ASSERT_TRUE(settled());
    // The sid travels as a bound value, and the serial number that comes back completes the kill
    // statement.
    EXPECT_EQ(firstExecution(SerialLookup).binds, std::vector<std::string>{scott.toStdString()});
    EXPECT_EQ(count(executed(0), kill), 1);
    // The first listing came from opening the window.
    EXPECT_EQ(count(executed(0), SessionList), 2) << "listed again after the kill";
    // SCOTT's session was idle, so it ends at once, while HR's, killed earlier, is still listed.
    EXPECT_EQ(rowOf(view, scott), -1) << "the session has ended";
    EXPECT_GE(rowOf(view, killed), 0);
    EXPECT_EQ(boxes->texts(), (QStringList{"Are you sure you want to kill the selected process ?",
                                           "Are you sure you want to kill the selected process ?"}));

    // Without a selected row nothing is killed, but the list is read again.
    view->GetReportCtrl().clearSelection();
    boxes->answer(MessageBox::IdYes);
    view->OnKillProcess();
    ASSERT_TRUE(settled());
    // Still the one lookup of the kill before: without a row there is no sid to ask for.
    EXPECT_EQ(count(executed(0), SerialLookup), 1);
    EXPECT_EQ(count(executed(0), SessionList), 3);
}

// The server refuses to kill the session that asks, and a background process.
TEST_F(OracleSessionWindowTest, ARefusedKillLeavesTheServersReasonInTheOutputWindow) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    // The node's own session and background process 1 are two kinds of session the server will not
    // kill, each with its own error.
    select(view, {rowOf(view, own), rowOf(view, QStringLiteral("1"))});
    boxes->answer(MessageBox::IdYes);
    view->OnKillProcesses();
    ASSERT_TRUE(settled());
    EXPECT_EQ(boxes->texts(), QStringList{"Are you sure you want to kill all the selected processes ?"});
    // One line for each refusal, in the order of the rows.
    const QString shown = output();
    const qsizetype first = shown.indexOf(
        QStringLiteral("Session %1 has not been killed: ORA-00027: cannot kill current session").arg(own));
    const qsizetype second = shown.indexOf(
        QStringLiteral("Session 1 has not been killed: ORA-00029: session is not a user session"));
    EXPECT_GE(first, 0) << qPrintable(shown);
    // Session 1 is the bottom row, so the refusal for the node's own session has to come before
    // it.
    EXPECT_GT(second, first) << qPrintable(shown);
    EXPECT_EQ(shown.count(QStringLiteral("has not been killed")), 2);
    // One listing at opening and one after both attempts, not one after each kill.
    EXPECT_EQ(count(executed(0), SessionList), 2);
    // The sessions still listed stay chosen, for the user to try again or to look at them.
    const QList<int> selected = view->SelectedRows();
    QStringList chosen;
    for (int row : selected)
        chosen << view->CellText(row, 1);
    // Both lists are sorted as text, so the order in which the selected rows are returned does not
    // matter.
    chosen.sort();
    QStringList expected{own, QStringLiteral("1")};
    expected.sort();
    EXPECT_EQ(chosen, expected);
}

TEST_F(OracleSessionWindowTest, ASessionThatMayNotReadTheSessionsGetsTheBoxAndAnEmptyList) {
    // The error is scripted before the window opens, since opening it already sends the list
    // statement.
    everySession().on(SessionList).error(942, "table or view does not exist");
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    // The window opens in spite of the refusal; it just has no rows.
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"Sessionmanagement is not accessable. It seems that you don´t have "
                                          "enough rights to see the session information."});
    EXPECT_TRUE(output().contains(QStringLiteral("ORA-00942: table or view does not exist")))
        << "the server's reason: " << qPrintable(output());
}

TEST_F(OracleSessionWindowTest, AWindowClosedWhileItListsFreesTheConnectionAndTheNextWindowLists) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    // A scripted result has to describe its columns itself, here in the order of the SELECT list.
    std::vector<Column> columns;
    for (const char* name :
         {"SID", "USERNAME", "STATUS", "SERVER", "SCHEMANAME", "MACHINE", "TERMINAL", "PROGRAM", "TYPE"})
        columns.push_back({name});
    // Scripted after the first window has listed, so it applies to the refresh and to the second
    // window. The delay keeps the answer back long enough for the window to be closed while its
    // read is under way.
    everySession()
        .on(SessionList)
        .columns(columns)
        .rows({{"77", "HR", "ACTIVE", "DEDICATED", "HR", "korvane", "pts/2", "sqlplus", "USER"}})
        .delayExecute(300);
    // Closed at once: the read is broken or not sent at all, and the connection is free once the
    // worker has ended.
    view->OnCommand(CommandId::Refresh);
    // The view goes with its window, so the old pointer is not used again until it is set by the
    // next open.
    delete frame->GetMdiArea()->activeSubWindow();
    ASSERT_TRUE(settled());
    // A connection left busy here would keep the next window from listing.
    EXPECT_FALSE(login->busyState().isBusy());

    view = open();
    ASSERT_NE(view, nullptr);
    // Exactly the one scripted row: nothing from the closed window's read has found its way into
    // the new one.
    ASSERT_EQ(view->GetReportCtrl().GetItemCount(), 1);
    EXPECT_EQ(view->CellText(0, 1), QStringLiteral("77"));
    EXPECT_FALSE(login->busyState().isBusy());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The sheet of a session, looked at while it runs modally, then closed.
class OracleSessionSheetTest : public OracleSessionWindowTest {
protected:
    // Shows the sheet of the selected row's session and hands it to the look while it runs, once
    // the reads it starts have answered. A turn of the poll that comes inside the lane's own turn
    // (its Escape check runs the event loop) leaves the look to a later one: waiting there would
    // wait for the turn it sits in.
    void showSheet(ASessionView* view, const std::function<void(CLBTabDemoPropSheet&)>& look) {
        // Set by the poll and read by the wait at the end, which both run in this thread's event
        // loop.
        bool looked = false;
        const AConnection* connection = login.get();
        // The rights are asked on the worker: the sheet comes once they are in.
        QTimer poll;
        // The lambda refers to locals of this method. The timer is one of them, so it stops with
        // the method and cannot fire into variables that are gone.
        QObject::connect(&poll, &QTimer::timeout, view, [&] {
            // Null while no modal window is up, and also when the one on top is of another kind.
            auto* sheet = qobject_cast<CLBTabDemoPropSheet*>(QApplication::activeModalWidget());
            const TreeListingLane* lane = TreeListingLane::Find(connection);
            // Without a lane for the connection no read is waiting, which counts as idle just like
            // a lane that is not busy.
            if (sheet != nullptr && !looked && (lane == nullptr || !lane->Busy())) {
                // Marked and stopped before the look, because the look waits for reads of its own
                // and so runs the event loop: another timeout would start it a second time.
                looked = true;
                poll.stop();
                look(*sheet);
                // Ends the modal loop. A failed ASSERT inside the look returns from the look
                // alone, so the sheet is closed in that case too.
                sheet->reject();
            }
        });
        poll.start(5);
        // Depending on the rights check the sheet may come after this call, so the method goes on
        // waiting until the look has taken place.
        view->OnShowProcesses();
        if (!eventually([&] { return looked; }))
            ADD_FAILURE() << "no sheet, or its reads never ended";
    }
    // Opens the page's tab and waits for its rows.
    void openTab(CLBTabDemoPropSheet& sheet, int tab) const {
        // Changing the tab starts the reads of a page that has not been shown before; its lists
        // can be compared once these are through.
        sheet.GetTabControl()->setCurrentIndex(tab);
        EXPECT_TRUE(settled());
    }
    // Gives each property as "name = value". An empty value leaves the blank after the equals
    // sign, as in "TADDR = ", and a test relies on that.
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
    select(view, {rowOf(view, scott)});
    showSheet(view, [&](CLBTabDemoPropSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Session Info"));
        ASSERT_EQ(sheet.GetPageCount(), 3);
        // All three pages are of one class, and each fills its own part of the controls. The cast
        // is not checked at run time, so the number of pages is asserted first.
        auto* general = static_cast<AOracleSessionInfo*>(sheet.GetPage(0));
        const QStringList row = rows(general->GetPropertyList());
        EXPECT_EQ(row.size(), 44);
        // The sheet grows to the General page's rows at its first show, within the screen.
        CPropertyList* list = general->GetPropertyList();
        // The sheet may take nine tenths of the usable height: 1040 pixels give 936. On a small
        // screen this limit is reached before all 44 rows fit, so either outcome ends the wait.
        const int most = sheet.screen()->availableGeometry().height() * 9 / 10;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return list->viewport()->height() >= 44 * CPropertyList::RowHeight || sheet.height() == most;
        })) << list->viewport()->height()
            << " in a sheet of " << sheet.height();
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        // value() gives an empty string when the list is too short, so a missing row fails the
        // check instead of ending the run.
        EXPECT_EQ(row.value(1), QStringLiteral("SID = ") + scott);
        EXPECT_TRUE(row.contains(QStringLiteral("USERNAME = SCOTT"))) << qPrintable(row.join(u'\n'));
        EXPECT_TRUE(row.contains(QStringLiteral("PROGRAM = SQL Developer")));
        // The list is searched for the whole entry, so this rules out an empty value and leaves
        // the address itself open.
        EXPECT_FALSE(row.contains(QStringLiteral("TADDR = "))) << "it holds a transaction";
        EXPECT_TRUE(row.contains(QStringLiteral("PDBM_STATUS = DISABLED")));
        grabToPng(&sheet, QStringLiteral("oracle-session-sheet-general"));

        openTab(sheet, 1);
        auto* statistics = static_cast<AOracleSessionInfo*>(sheet.GetPage(1));
        // The page starts with this class, so its rows are there without a choice.
        EXPECT_EQ(statistics->GetComboBox()->currentText(), QStringLiteral("User"));
        // SCOTT ran its two statements: they count, and its three locks are its enqueue requests.
        EXPECT_EQ(rows(statistics->GetPropertyList()),
                  (QStringList{"CPU used by this session = 0", "session connect time = 0",
                               "logons cumulative = 1", "logons current = 1", "opened cursors cumulative = 2",
                               "opened cursors current = 2", "user commits = 0", "user rollbacks = 0",
                               "user calls = 3", "recursive calls = 0", "session pga memory = 0"}));
        const struct {
            const char* category;
            QStringList shown;
        } categories[] = {
            {"Redo", {"redo entries = 0", "redo size = 0"}},
            {"Enqueue",
             {"enqueue waits = 0", "enqueue deadlocks = 0", "enqueue requests = 3", "enqueue conversions = 0",
              "enqueue releases = 0"}},
            {"SQL",
             {"parse count (total) = 2", "parse count (hard) = 0", "execute count = 2", "sorts (memory) = 0",
              "sorts (rows) = 0"}},
            {"Other",
             {"bytes sent via SQL*Net to client = 0", "bytes received via SQL*Net from client = 0",
              "SQL*Net roundtrips to/from client = 0"}},
        };
        // The method is called directly in place of a choice in the box. Each call reads on the
        // worker, so the rows are compared after the wait.
        for (const auto& c : categories) {
            statistics->FillStatisticList(QString::fromLatin1(c.category));
            ASSERT_TRUE(settled());
            EXPECT_EQ(rows(statistics->GetPropertyList()), c.shown) << c.category;
        }
        statistics->FillStatisticList(QStringLiteral("All"));
        ASSERT_TRUE(settled());
        // More than the classes above have together, which is 11 + 2 + 5 + 5 + 3 = 26.
        EXPECT_EQ(rows(statistics->GetPropertyList()).size(), 33);
        grabToPng(&sheet, QStringLiteral("oracle-session-sheet-statistics"));

        openTab(sheet, 2);
        auto* cursors = static_cast<AOracleSessionInfo*>(sheet.GetPage(2));
        EXPECT_FALSE(cursors->GetExplainPlanButton()->isEnabled());
        // The page starts with the statement SCOTT ran last, the lock on DEPARTMENTS; the earlier
        // one shows up when all open cursors are asked for.
        EXPECT_EQ(lines(cursors->GetCursorList()), QStringList{"SELECT * FROM HR.DEPARTMENTS FOR UPDATE"});
        // "Show Sql in editor" waits for a line to show; a chosen line opens in full.
        EXPECT_FALSE(cursors->GetFullSqlButton()->isEnabled());
        cursors->GetCursorList()->setCurrentRow(0);
        ASSERT_TRUE(cursors->GetFullSqlButton()->isEnabled());
        QString shown;
        // Set up before the click, because the click does not return until the dialog is closed.
        // The timer fires inside the dialog's own loop, takes the text and closes it.
        QTimer::singleShot(0, [&shown] {
            if (auto* full = qobject_cast<AOracleStatisticFullSql*>(QApplication::activeModalWidget())) {
                const QList<QPlainTextEdit*> edits = full->findChildren<QPlainTextEdit*>();
                // The words "no text" tell a dialog without an edit from one that did not open,
                // which leaves the string empty.
                shown = edits.isEmpty() ? QStringLiteral("no text") : edits.first()->toPlainText();
                full->reject();
            }
        });
        cursors->GetFullSqlButton()->click();
        EXPECT_EQ(shown, QStringLiteral("SELECT * FROM HR.DEPARTMENTS FOR UPDATE"));
        // The server's order stays.
        cursors->FillCursorList(QStringLiteral("All Open Cursors"));
        ASSERT_TRUE(settled());
        // The order in which SetUp took the locks. Sorted by name, DEPARTMENTS would come first,
        // so a sorted list would be noticed.
        EXPECT_EQ(lines(cursors->GetCursorList()), (QStringList{"SELECT * FROM HR.EMPLOYEES FOR UPDATE",
                                                                "SELECT * FROM HR.DEPARTMENTS FOR UPDATE"}));
        grabToPng(&sheet, QStringLiteral("oracle-session-sheet-cursors"));
    });
    // The session number reaches the server only as a bound value.
    for (const Event& event : log(0)) {
        // Restricted to executed statements with a condition on the sid; the kill from SetUp has
        // no such text and is passed over.
        if (event.kind != EventKind::Execute || event.statement.find("sid = ") == std::string::npos)
            continue;
        EXPECT_EQ(event.statement.find(scott.toStdString()), std::string::npos) << event.statement;
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The statistics and cursor pages are first shown after the sheet has been laid out, and their
// lists fill later from the worker: shrunk to its smallest, the sheet still shows each page's label,
// box (its longest entry whole) and buttons at their full width.
TEST_F(OracleSessionSheetTest, TheChoiceRowsKeepTheirBoxAndButtonsWholeAtTheSheetsSmallestSize) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    // SCOTT has two open cursors, which gives the cursor page lines to lay out.
    select(view, {rowOf(view, scott)});
    showSheet(view, [&](CLBTabDemoPropSheet& sheet) {
        const struct {
            int tab;
            const char* png;
        } pages[] = {{1, "oracle-session-sheet-statistics-smallest"},
                     {2, "oracle-session-sheet-cursors-smallest"}};
        for (const auto& p : pages) {
            openTab(sheet, p.tab);
            auto* page = static_cast<AOracleSessionInfo*>(sheet.GetPage(p.tab));
            if (p.tab == 2) {
                // "All Open Cursors" chosen as the user chooses it: its lines come from the worker.
                QTest::keyClick(page->GetComboBox(), Qt::Key_Down);
                // The key has to arrive at the intended entry, or the wait and the count below
                // would be about another choice.
                ASSERT_EQ(page->GetComboBox()->currentText(), QStringLiteral("All Open Cursors"));
                ASSERT_TRUE(settled());
                ASSERT_EQ(page->GetCursorList()->count(), 2);
            }
            // The page has its entries and lines by now, so the smallest size is worked out from
            // the filled controls.
            sheet.resize(sheet.minimumSizeHint());
            QComboBox* box = page->GetComboBox();
            const QFontMetrics metrics(box->font());
            // The width in pixels of the widest entry in the box's own font; the longest text by
            // letters need not be the widest.
            int longest = 0;
            for (int i = 0; i < box->count(); ++i)
                longest = std::max(longest, metrics.horizontalAdvance(box->itemText(i)));
            // The hint is asked for again on each turn, because it can still move while the layout
            // settles.
            EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.size() == sheet.minimumSizeHint(); }));
            // Lets pending layout events through before single widths are read.
            QApplication::processEvents();
            // Strictly wider, since the frame and the arrow of the box need room besides the text.
            EXPECT_GT(box->width(), longest) << "tab " << p.tab << " box " << box->width();
            EXPECT_GE(box->width(), box->sizeHint().width()) << "tab " << p.tab;
            for (QWidget* control : page->findChildren<QWidget*>()) {
                // The search goes down through all levels and also finds the inner widgets of
                // lists and boxes, which may well be narrower than their hints.
                if (qobject_cast<QPushButton*>(control) == nullptr &&
                    qobject_cast<QLabel*>(control) == nullptr)
                    continue;
                // The text is read as a property, which labels and buttons both have, so the
                // message needs no cast.
                EXPECT_GE(control->width(), control->sizeHint().width())
                    << "tab " << p.tab << " " << qPrintable(control->property("text").toString());
                EXPECT_GE(control->x(), 0);
                EXPECT_LE(control->x() + control->width(), page->width())
                    << "tab " << p.tab << " " << qPrintable(control->property("text").toString());
            }
            grabToPng(&sheet, QString::fromLatin1(p.png));
        }
    });
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleSessionSheetTest, AnEndedSessionLeavesThePagesEmptyAndNoRightsGiveTheBox) {
    ASessionView* view = open();
    ASSERT_NE(view, nullptr);
    // No row selected: the sheet of session 0, which does not exist.
    view->GetReportCtrl().clearSelection();
    // The rights check passes, so the sheet comes up as usual; its reads find no rows for session
    // 0.
    showSheet(view, [&](CLBTabDemoPropSheet& sheet) {
        EXPECT_EQ(rows(static_cast<AOracleSessionInfo*>(sheet.GetPage(0))->GetPropertyList()), QStringList());
        openTab(sheet, 2);
        EXPECT_EQ(lines(static_cast<AOracleSessionInfo*>(sheet.GetPage(2))->GetCursorList()), QStringList());
    });
    EXPECT_EQ(boxes->count(), 0);

    // The sheet is preceded by this small query, which reads at most one row and serves to find
    // out whether the view may be read.
    everySession()
        .on("SELECT 1 FROM   v$session WHERE  ROWNUM < 2")
        .error(942, "table or view does not exist");
    // Called directly instead of through showSheet, which would wait for a sheet that does not
    // come.
    view->OnShowProcesses();
    EXPECT_TRUE(eventually([this] { return boxes->count() > 0; }));
    EXPECT_EQ(boxes->texts(),
              QStringList{"Information of session not accessable. Perhaps the logged in user has "
                          "not enough right to access the necessary tables."});
    EXPECT_TRUE(output().contains(QStringLiteral("ORA-00942: table or view does not exist")))
        << "the server's reason: " << qPrintable(output());
    // The refusal ends with the box; no sheet is opened behind it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OracleSessionSheetTest, TheCustomSetReadsAClassOnceWhenItIsFirstOpened) {
    AOracleBuildStatistics dialog;
    // The dialog needs the session and the connection before a class is opened, because opening
    // one sends a read.
    dialog.SetParameters(scott, login.get());
    AOracleTreeCustomRight* tree = dialog.GetRightTree();
    ASSERT_EQ(tree->topLevelItemCount(), 8);
    QTreeWidgetItem* user = tree->topLevelItem(7);
    ASSERT_EQ(user->text(0), QStringLiteral("User"));
    // A placeholder child: Qt draws no expand arrow for an item without children, and the names
    // are not read until the class is opened.
    EXPECT_EQ(user->child(0)->text(0), QStringLiteral("Dummy"));
    // Opened, closed and opened again before the first read can have delivered, so the second
    // opening meets a read still under way and must not start another.
    user->setExpanded(true);
    user->setExpanded(false);
    user->setExpanded(true);
    // The names are read on the worker and put in together when they come.
    ASSERT_TRUE(eventually([user] { return user->childCount() > 0; }));
    QStringList names;
    for (int i = 0; i < user->childCount(); ++i)
        names << user->child(i)->text(0);
    EXPECT_EQ(names.mid(0, 4), (QStringList{"CPU used by this session", "session connect time",
                                            "logons cumulative", "logons current"}));
    // The same eleven names that the statistics page shows for this class.
    EXPECT_EQ(names.size(), 11);
    int reads = 0;
    // Looks for the table of statistic names in executed statements, so parsing or fetching the
    // same statement is not counted as another read.
    for (const Event& event : log(0))
        if (event.kind == EventKind::Execute && event.statement.find("v$statname") != std::string::npos) {
            ++reads;
            // The class is passed as a bound value by its name.
            EXPECT_EQ(event.binds, std::vector<std::string>{"User"});
        }
    EXPECT_EQ(reads, 1);
    grabToPng(&dialog, QStringLiteral("oracle-custom-statistics"));
}

} // namespace
