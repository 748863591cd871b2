#include "DBUtilities/OracleSessionStatements.h"
#include "Frames/AChildFrm.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Lockmanagement/ALockView.h"
#include "OracleToolFixture.h"
#include "OracleToolLog.h"
#include "ReportRows.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "support/Screens.h"

#include <algorithm>
#include <future>

namespace {

using namespace FakeOracle;

const std::string WaitedResources = "SELECT DISTINCT id1, id2 FROM v$lock WHERE request <> 0";
const std::string WaiterList =
    "SELECT  l.sid FROM    v$lock l WHERE   id1 = :1 AND     id2 = :2 AND     l.request <> 0";

Row lock(const char* user, const char* sid, const char* held, const char* requested, const char* id1,
         const char* id2, Value objectId) {
    return {user, "oracle", sid, "ACTIVE", "TX",      held,      requested, " ",
            " ",  " ",      id1, id2,      "sqlplus", "korvane", objectId};
}

const std::vector<Column> LockColumns{{"USERNAME"},
                                      {"OSUSER"},
                                      {"SID", Type::Number},
                                      {"STATUS"},
                                      {"LOCK_TYPE"},
                                      {"MODE_HELD"},
                                      {"MODE_REQUESTED"},
                                      {"OBJECT_NAME"},
                                      {"OBJECT_OWNER"},
                                      {"OBJECT_TYPE"},
                                      {"RESOURCE_ID1", Type::Number},
                                      {"RESOURCE_ID2", Type::Number},
                                      {"PROGRAM"},
                                      {"MACHINE"},
                                      {"OBJECT_ID", Type::Number}};

// The locks of the stand-in's sessions: HR holds rows of EMPLOYEES and DEPARTMENTS; OE waits for
// HR's EMPLOYEES row, SCOTT for its DEPARTMENTS row after locking a table that has gone since.
class OracleLockWindowTest : public OracleToolFixture {
protected:
    void SetUp() override {
        OracleToolFixture::SetUp();
        hr = QString::number(startSession("HR", "sqlplus", "desk-07"));
        oe = QString::number(startSession("OE"));
        scott = QString::number(startSession("SCOTT"));
        std::string error;
        ASSERT_TRUE(lockRows(hr.toInt(), "HR.EMPLOYEES"));
        ASSERT_TRUE(lockRows(hr.toInt(), "HR.DEPARTMENTS"));
        ASSERT_TRUE(
            dictionaryStatement("INSERT INTO sys.dba_objects (owner, object_name, object_type, object_id) "
                                "VALUES ('SCOTT', 'GONE', 'TABLE', 999999)",
                                &error))
            << error;
        ASSERT_TRUE(lockRows(scott.toInt(), "SCOTT.GONE"));
        ASSERT_TRUE(dictionaryStatement("DELETE FROM sys.dba_objects WHERE object_id = 999999", &error))
            << error;
        ASSERT_TRUE(waitForRows(oe.toInt(), hr.toInt(), "HR.EMPLOYEES"));
        ASSERT_TRUE(waitForRows(scott.toInt(), hr.toInt(), "HR.DEPARTMENTS"));
    }
    ALockView* open() {
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::Lock, true);
        execute(CommandId::LockManager);
        AChildFrm* window = activeWindow();
        auto* view = window != nullptr ? qobject_cast<ALockView*>(window->GetClient()) : nullptr;
        // The list is read on the connection's worker: the test looks once its rows are in.
        if (view != nullptr && !settled())
            return nullptr;
        return view;
    }
    static ReportItem cell(ALockView* view, int row, int column) {
        ReportItem item;
        item.mask = ReportItem::Image | ReportItem::Background | ReportItem::State | ReportItem::Text;
        item.item = row;
        item.subItem = column;
        view->GetReportCtrl().GetItem(item);
        return item;
    }
    // A row as the test names it: session, lock type and object (name, type, owner).
    static QString described(ALockView* view, int row) {
        return QStringList({view->CellText(row, 4), view->CellText(row, 6), view->CellText(row, 9),
                            view->CellText(row, 11), view->CellText(row, 10)})
            .join(u' ')
            .trimmed();
    }
    static int rowOf(ALockView* view, const QString& description) {
        for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
            if (described(view, row) == description)
                return row;
        return -1;
    }
    static void doubleClick(ALockView* view, int row) {
        selectReportRows(view->GetReportCtrl(), {row});
        emit view->GetReportCtrl().ItemDoubleClicked(row);
    }

    QString hr;
    QString oe;
    QString scott;
};

TEST_F(OracleLockWindowTest, EachLockIsOneRowUnderItsOwnObjectAndShowsWhetherItBlocks) {
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    QStringList rows;
    for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
        rows << described(view, row);
    rows.sort();
    QStringList expected{hr + " TM EMPLOYEES TABLE HR",
                         hr + " TM DEPARTMENTS TABLE HR",
                         hr + " TX",
                         oe + " TM EMPLOYEES TABLE HR",
                         oe + " TX",
                         scott + " TM DEPARTMENTS TABLE HR",
                         scott + " TM",
                         scott + " TX",
                         scott + " TX"};
    expected.sort();
    // SCOTT holds its own transaction and requests HR's.
    EXPECT_EQ(rows, expected) << "a lock once, under the table it locks; a transaction under none";
    const struct {
        QString row;
        int expand;
        int locked;
        int background;
    } cases[] = {
        {hr + " TX", ALockView::Closed, ALockView::Cross, ALockView::BlockerColour},
        {hr + " TM EMPLOYEES TABLE HR", ALockView::Blank, ALockView::Tick, -1},
        {oe + " TX", ALockView::Blank, ALockView::Cross, ALockView::RequestColour},
        {scott + " TM", ALockView::Blank, ALockView::Tick, -1},
    };
    for (const auto& c : cases) {
        const int row = rowOf(view, c.row);
        ASSERT_GE(row, 0) << qPrintable(c.row);
        EXPECT_EQ(cell(view, row, 0).image, c.expand) << qPrintable(c.row);
        EXPECT_EQ(cell(view, row, 1).image, c.locked) << qPrintable(c.row);
        EXPECT_EQ(cell(view, row, 1).background, c.background) << qPrintable(c.row);
    }
    EXPECT_EQ(view->CellText(rowOf(view, hr + " TX"), 7), QStringLiteral("Exclusive"));
    EXPECT_EQ(view->CellText(rowOf(view, oe + " TX"), 8), QStringLiteral("Exclusive"));
    EXPECT_EQ(view->CellText(rowOf(view, hr + " TX"), 15), QStringLiteral("desk-07"));
    // One blocker question and one lookup of the locked objects per listing; the object it does
    // not find is asked for alone, once, by bound number.
    const auto texts = executed(0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), WaitedResources), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), OracleSessionStatements::LockedObjects().toStdString()),
              1);
    std::vector<std::vector<std::string>> alone;
    for (const Event& event : log(0))
        if (event.kind == EventKind::Execute && event.statement.find("object_id = :1") != std::string::npos)
            alone.push_back(event.binds);
    EXPECT_EQ(alone, std::vector<std::vector<std::string>>{{"999999"}});
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleLockWindowTest, ADoubleClickOpensTheWaitersBelowTheBlockerAndASortKeepsThemOpen) {
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    const int count = view->GetReportCtrl().GetItemCount();
    const int blocker = rowOf(view, hr + " TX");
    ASSERT_GE(blocker, 0);
    const std::vector<std::string> resource{view->CellText(blocker, 12).toStdString(),
                                            view->CellText(blocker, 13).toStdString()};
    doubleClick(view, blocker);
    // The waiters are read on the connection's worker.
    ASSERT_TRUE(settled());
    ASSERT_EQ(view->GetReportCtrl().GetItemCount(), count + 2);
    EXPECT_EQ(cell(view, blocker, 0).image, ALockView::Opened);
    EXPECT_EQ(cell(view, blocker + 1, 0).image, ALockView::Waiter);
    EXPECT_EQ(cell(view, blocker + 2, 0).image, ALockView::LastWaiter);
    EXPECT_EQ(cell(view, blocker + 2, 0).state & CReportCtrl::ChildState, CReportCtrl::ChildState);
    // Each waiter's request for the blocker's transaction, the later waiter above the earlier.
    EXPECT_EQ(described(view, blocker + 1), scott + " TX");
    EXPECT_EQ(described(view, blocker + 2), oe + " TX");
    EXPECT_EQ(view->CellText(blocker + 2, 8), QStringLiteral("Exclusive"));
    // Both waiters' sessions were asked for by bound number.
    std::vector<std::vector<std::string>> asked;
    for (const Event& event : log(0))
        if (event.kind == EventKind::Execute && event.statement.find("l.sid = :1 AND") != std::string::npos)
            asked.push_back(event.binds);
    EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{oe.toStdString()}, {scott.toStdString()}}));
    EXPECT_EQ(firstExecution(WaiterList).binds, resource);
    grabToPng(activeWindow(), QStringLiteral("oracle-lock-manager"));

    // The sort shows the waiters again as read, without asking the server.
    const std::size_t statements = executed(0).size();
    view->GetReportCtrl().Sort(4, Qt::DescendingOrder);
    EXPECT_EQ(executed(0).size(), statements);
    const int sorted = rowOf(view, hr + " TX");
    EXPECT_EQ(cell(view, sorted, 0).image, ALockView::Opened);
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), count + 2);
    EXPECT_EQ(cell(view, sorted + 2, 0).image, ALockView::LastWaiter);

    doubleClick(view, sorted);
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), count);
    EXPECT_EQ(cell(view, sorted, 0).image, ALockView::Closed);
    // A row without a box does nothing.
    doubleClick(view, rowOf(view, hr + " TM EMPLOYEES TABLE HR"));
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), count);
}

// The blocker question fails when it runs: the output window gives the server's reason, and the
// list ends before the first lock held, as nobody can tell whether it blocks. The lock list is
// scripted for the order it needs.
TEST_F(OracleLockWindowTest, AFailedBlockerQuestionEndsTheListBeforeTheFirstHeldLock) {
    std::string error;
    ASSERT_TRUE(
        dictionaryStatement("INSERT INTO sys.dba_objects (owner, object_name, object_type, object_id) "
                            "VALUES ('SCOTT', 'EMP', 'TABLE', 73181)",
                            &error))
        << error;
    session(0)
        .on(OracleSessionStatements::LockList().toStdString())
        .columns(LockColumns)
        .rows({lock("HR", "40", "None", "Exclusive", "65539", "1217", "73181"),
               lock("SCOTT", "12", "Exclusive", "None", "65539", "1217", "73181"),
               lock("OE", "41", "None", "Exclusive", "65539", "1217", "73181")});
    session(0)
        .on(WaitedResources)
        .columns({{"ID1", Type::Number}, {"ID2", Type::Number}})
        .failAtExecute(1013, "user requested cancel of current operation");
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetReportCtrl().GetItemCount(), 1);
    EXPECT_EQ(view->CellText(0, 4), QStringLiteral("40"));
    EXPECT_EQ(cell(view, 0, 1).image, ALockView::Cross);
    EXPECT_EQ(cell(view, 0, 1).background, ALockView::RequestColour);
    EXPECT_EQ(QStringList({view->CellText(0, 9), view->CellText(0, 11), view->CellText(0, 10)}).join(u' '),
              QStringLiteral("EMP TABLE SCOTT"));
    EXPECT_TRUE(output().contains(QStringLiteral("ORA-01013: user requested cancel of current operation")))
        << qPrintable(output());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// A view the window needs is missing: the box gives the server's reason, not a want of rights.
// A list the user sorted by a column stays sorted by it when it is read again.
TEST_F(OracleLockWindowTest, ARefreshKeepsTheColumnTheUserSortedBy) {
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    view->GetReportCtrl().Sort(2, Qt::DescendingOrder);
    const QStringList before = columnTexts(*view, 2);
    ASSERT_TRUE(std::is_sorted(before.rbegin(), before.rend())) << qPrintable(before.join(u','));
    const int sid = startSession("OE");
    ASSERT_TRUE(lockRows(sid, "OE.ORDERS"));
    ASSERT_TRUE(view->OnCommand(CommandId::Refresh));
    ASSERT_TRUE(settled());
    const QStringList sorted = columnTexts(*view, 2);
    EXPECT_EQ(sorted.count(QStringLiteral("OE")), 4) << "the waiter's two, and the new session's two";
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend())) << qPrintable(sorted.join(u','));
}

// Every lock row of a session gives its SID: killing all the selected rows of one session kills it
// once, and no refusal of a second kill says it was not killed.
TEST_F(OracleLockWindowTest, KillingAllTheRowsOfOneSessionKillsItOnce) {
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    QList<int> rows;
    for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
        if (view->CellText(row, 4) == hr)
            rows << row;
    ASSERT_GE(rows.size(), 3) << "its two tables and its transaction";
    selectReportRows(view->GetReportCtrl(), rows);
    frame->ClearOutput();
    boxes->answer(MessageBox::IdYes);
    // As the context menu's entry hands its command to the window it was shown for.
    ASSERT_TRUE(view->OnCommand(CommandId::KillSelectedProcesses));
    ASSERT_TRUE(settled());
    int kills = 0;
    for (const std::string& text : executed(0))
        kills += text.rfind("ALTER SYSTEM KILL SESSION '" + hr.toStdString() + ",", 0) == 0 ? 1 : 0;
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(output().trimmed(), QString()) << qPrintable(output());
    EXPECT_EQ(boxes->texts(), QStringList{"Are you sure you want to kill all the selected processes ?"});
    for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
        EXPECT_NE(view->CellText(row, 4), hr) << "its locks went with it";
}

// After a kill the list is read again: the rows the user had chosen stay chosen where they are
// still listed (a session waiting in a call is only marked for kill, and shows as killed), and the
// rows of a session that has gone take no other row's place.
TEST_F(OracleLockWindowTest, AKillKeepsTheChosenRowsThatAreStillListed) {
    const struct {
        const char* name;
        QStringList chosen;
        int command;
        QStringList kept;
    } cases[] = {
        {"a lock of a session marked for kill",
         {oe + " TM EMPLOYEES TABLE HR"},
         CommandId::KillProcess,
         {oe + " TM EMPLOYEES TABLE HR"}},
        {"locks of two sessions the server keeps",
         {oe + " TM EMPLOYEES TABLE HR", scott + " TM"},
         CommandId::KillSelectedProcesses,
         {oe + " TM EMPLOYEES TABLE HR", scott + " TM"}},
        {"a lock of a killed session", {hr + " TM DEPARTMENTS TABLE HR"}, CommandId::KillProcess, {}},
    };
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> rows;
        for (const QString& chosen : c.chosen)
            rows << rowOf(view, chosen);
        ASSERT_FALSE(rows.contains(-1)) << qPrintable(c.chosen.join(u'|'));
        selectReportRows(view->GetReportCtrl(), rows);
        boxes->answer(MessageBox::IdYes);
        ASSERT_TRUE(view->OnCommand(c.command));
        ASSERT_TRUE(settled());
        QStringList kept;
        for (int row : view->SelectedRows())
            kept << described(view, row);
        kept.sort();
        QStringList expected = c.kept;
        expected.sort();
        EXPECT_EQ(kept, expected);
        if (!c.kept.isEmpty()) {
            const int first = view->SelectedRows().value(0, -1);
            EXPECT_EQ(view->GetReportCtrl().currentIndex().row(), first) << "the keyboard goes on from it";
            EXPECT_EQ(view->CellText(first, 5), QStringLiteral("KILLED"));
        }
    }
    EXPECT_TRUE(output().contains(QStringLiteral("ORA-00031"))) << qPrintable(output());
}

TEST_F(OracleLockWindowTest, AMissingLockViewGetsTheServersReasonAndAnEmptyList) {
    std::string error;
    ASSERT_TRUE(dictionaryStatement("DROP VIEW temp.\"v$lock\"; DROP VIEW sys.\"v$lock\"", &error)) << error;
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 0);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().value(0).trimmed(), QStringLiteral("ORA-00942: table or view does not exist"));
}

// No modelled sessions: two connections of the test's own, one holding a row of EMPLOYEES that
// its open UPDATE changed, the other's UPDATE of the same row waiting for it.
class OracleLockWindowRealSessionsTest : public OracleLockWindowTest {
protected:
    void SetUp() override { OracleToolFixture::SetUp(); }
    void TearDown() override {
        if (holder)
            holder->disconnect();
        if (waiting.valid())
            waiting.wait();
        OracleLockWindowTest::TearDown();
    }

    std::unique_ptr<AOracleConnection> holder;
    std::unique_ptr<AOracleConnection> waiter;
    std::future<int> waiting;
};

TEST_F(OracleLockWindowRealSessionsTest, ASessionsOpenChangeHoldsTheRowAndTheSecondSessionWaitsForIt) {
    const QString change =
        QStringLiteral("UPDATE hr.employees SET salary = salary + 1 WHERE employee_id = 104");
    holder = std::make_unique<AOracleConnection>();
    waiter = std::make_unique<AOracleConnection>();
    ASSERT_EQ(holder->connect(QStringLiteral("HR"), QStringLiteral("hr"), QStringLiteral("ORCL")), 0);
    const QString holderSid = QString::number(sidOfSession(sessionCount() - 1));
    ASSERT_EQ(waiter->connect(QStringLiteral("HR"), QStringLiteral("hr"), QStringLiteral("ORCL")), 0);
    const QString waiterSid = QString::number(sidOfSession(sessionCount() - 1));
    QString held = change;
    AOracleCursor holding(holder.get(), &held, 0);
    ASSERT_EQ(holding.execute(), 0);
    holding.close();
    waiting = std::async(std::launch::async, [this, change] {
        QString text = change;
        AOracleCursor cursor(waiter.get(), &text, 0);
        const int code = cursor.execute();
        cursor.close();
        return code;
    });
    ALockView* view = nullptr;
    // The list shows the wait once the second session's statement reached the server.
    ASSERT_TRUE(eventually([&] {
        if (view == nullptr)
            view = open();
        else if (!view->OnCommand(CommandId::Refresh) || !settled())
            return false;
        return view != nullptr && rowOf(view, waiterSid + QStringLiteral(" TX")) >= 0;
    }));
    QStringList rows;
    for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
        rows << described(view, row);
    rows.sort();
    QStringList expected{holderSid + " TM EMPLOYEES TABLE HR", holderSid + " TX",
                         waiterSid + " TM EMPLOYEES TABLE HR", waiterSid + " TX"};
    expected.sort();
    EXPECT_EQ(rows, expected);
    const int blocker = rowOf(view, holderSid + QStringLiteral(" TX"));
    const int request = rowOf(view, waiterSid + QStringLiteral(" TX"));
    EXPECT_EQ(cell(view, blocker, 1).background, ALockView::BlockerColour);
    EXPECT_EQ(view->CellText(blocker, 7), QStringLiteral("Exclusive"));
    EXPECT_EQ(cell(view, request, 1).background, ALockView::RequestColour);
    EXPECT_EQ(view->CellText(request, 8), QStringLiteral("Exclusive"));
    EXPECT_EQ(view->CellText(rowOf(view, holderSid + QStringLiteral(" TM EMPLOYEES TABLE HR")), 7),
              QStringLiteral("Row Exclusive"));
    grabToPng(frame, QStringLiteral("lock-window-real-sessions"));
    // The holder ends its transaction: the waiter's change goes through, and the list shows it alone.
    holder->disconnect();
    holder.reset();
    EXPECT_EQ(waiting.get(), 0);
    ASSERT_TRUE(view->OnCommand(CommandId::Refresh));
    ASSERT_TRUE(settled());
    rows.clear();
    for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
        rows << described(view, row);
    rows.sort();
    EXPECT_EQ(rows, QStringList({waiterSid + " TM EMPLOYEES TABLE HR", waiterSid + " TX"}));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

} // namespace
