#include "DBUtilities/OracleSessionStatements.h"
#include "Frames/AChildFrm.h"
#include "Lockmanagement/ALockView.h"
#include "OracleToolFixture.h"
#include "OracleToolLog.h"
#include "ReportRows.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "support/Screens.h"

#include <algorithm>

namespace {

using namespace FakeOracle;

const std::string WaitedResources = "SELECT DISTINCT id1, id2 FROM sys.v_$lock WHERE request <> 0";
const std::string WaiterList =
    "SELECT  l.sid FROM    sys.v_$lock l WHERE   id1 = :1 AND     id2 = :2 AND     l.request <> 0";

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

// The lock list the server answers: SCOTT holds a row lock that HR and OE wait for, SYSTEM holds
// a table lock nobody waits for on an object that no longer exists. The outer joins of the lock
// statements are Oracle's own, so their answers are scripted; the locked objects are the
// dictionary's.
class OracleLockWindowTest : public OracleToolFixture {
protected:
    void SetUp() override {
        OracleToolFixture::SetUp();
        std::string error;
        ASSERT_TRUE(
            dictionaryStatement("INSERT INTO sys.dba_objects (owner, object_name, object_type, object_id) "
                                "VALUES ('SCOTT', 'EMP', 'TABLE', 73181)",
                                &error))
            << error;
        ASSERT_TRUE(dictionaryStatement("INSERT INTO sys.\"gv_$locked_object\" (inst_id, object_id, "
                                        "session_id) VALUES (1, 73181, 12), (1, 999999, 21)",
                                        &error))
            << error;
        everySession()
            .on(OracleSessionStatements::LockList().toStdString())
            .columns(LockColumns)
            .rows({lock("SCOTT", "12", "Exclusive", "None", "65539", "1217", "73181"),
                   lock("HR", "40", "None", "Exclusive", "65539", "1217", "73181"),
                   lock("SYSTEM", "21", "Row Exclusive", "None", "70000", "0", "999999")});
        everySession()
            .on(WaitedResources)
            .columns({{"ID1", Type::Number}, {"ID2", Type::Number}})
            .rows({{"65539", "1217"}});
        everySession().on(WaiterList).columns({{"SID", Type::Number}}).rows({{"40"}, {"41"}});
    }
    ALockView* open() {
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::Lock, true);
        execute(CommandId::LockManager);
        AChildFrm* window = activeWindow();
        auto* view = window != nullptr ? qobject_cast<ALockView*>(window->GetClient()) : nullptr;
        // The list is read on a worker: the test looks once its rows are in.
        if (view != nullptr)
            view->WaitForListing();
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
    static int rowOf(ALockView* view, const QString& sid) {
        for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row)
            if (view->CellText(row, 4) == sid)
                return row;
        return -1;
    }
    static void doubleClick(ALockView* view, int row) {
        selectReportRows(view->GetReportCtrl(), {row});
        emit view->GetReportCtrl().ItemDoubleClicked(row);
    }
};

TEST_F(OracleLockWindowTest, EachLockShowsWhetherItBlocksIsHeldOrIsARequest) {
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetReportCtrl().GetItemCount(), 3);
    EXPECT_EQ(view->CellText(0, 4), QStringLiteral("21")) << "the last lock read is on top";
    const struct {
        const char* sid;
        int expand;
        int locked;
        int background;
        const char* object;
    } cases[] = {
        {"12", ALockView::Closed, ALockView::Cross, ALockView::BlockerColour, "EMP TABLE SCOTT"},
        {"40", ALockView::Blank, ALockView::Cross, ALockView::RequestColour, "EMP TABLE SCOTT"},
        {"21", ALockView::Blank, ALockView::Tick, -1, "  "},
    };
    for (const auto& c : cases) {
        const int row = rowOf(view, QString::fromLatin1(c.sid));
        ASSERT_GE(row, 0) << c.sid;
        EXPECT_EQ(cell(view, row, 0).image, c.expand) << c.sid;
        EXPECT_EQ(cell(view, row, 1).image, c.locked) << c.sid;
        EXPECT_EQ(cell(view, row, 1).background, c.background) << c.sid;
        EXPECT_EQ(QStringList({view->CellText(row, 9), view->CellText(row, 11), view->CellText(row, 10)})
                      .join(u' '),
                  QString::fromLatin1(c.object))
            << c.sid;
    }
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
    everySession()
        .on(OracleSessionStatements::WaiterDetail(QStringLiteral("40"))->text.toStdString())
        .columns(LockColumns)
        .rows({lock("HR", "40", "None", "Exclusive", "65539", "1217", "73181")});
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    const int blocker = rowOf(view, QStringLiteral("12"));
    doubleClick(view, blocker);
    ASSERT_EQ(view->GetReportCtrl().GetItemCount(), 5);
    EXPECT_EQ(cell(view, blocker, 0).image, ALockView::Opened);
    EXPECT_EQ(cell(view, blocker + 1, 0).image, ALockView::Waiter);
    EXPECT_EQ(cell(view, blocker + 2, 0).image, ALockView::LastWaiter);
    EXPECT_EQ(cell(view, blocker + 2, 0).state & CReportCtrl::ChildState, CReportCtrl::ChildState);
    EXPECT_EQ(view->CellText(blocker + 1, 9), QStringLiteral("EMP"));
    // Both waiters' sessions were asked for by bound number.
    std::vector<std::vector<std::string>> asked;
    for (const Event& event : log(0))
        if (event.kind == EventKind::Execute && event.statement.find("l.sid = :1 AND") != std::string::npos)
            asked.push_back(event.binds);
    EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{"40"}, {"41"}}));
    EXPECT_EQ(firstExecution(WaiterList).binds, (std::vector<std::string>{"65539", "1217"}));
    grabToPng(activeWindow(), QStringLiteral("oracle-lock-manager"));

    view->GetReportCtrl().Sort(4, Qt::DescendingOrder);
    const int sorted = rowOf(view, QStringLiteral("12"));
    EXPECT_EQ(cell(view, sorted, 0).image, ALockView::Opened);
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 5);
    EXPECT_EQ(cell(view, sorted + 2, 0).image, ALockView::LastWaiter);

    doubleClick(view, sorted);
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 3);
    EXPECT_EQ(cell(view, sorted, 0).image, ALockView::Closed);
    // A row without a box does nothing.
    doubleClick(view, rowOf(view, QStringLiteral("21")));
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 3);
}

// The blocker question fails (the client describes a query by running it, so the failure shows at
// its description): the box says so, and the list ends before the first lock held, as nobody can
// tell whether it blocks.
TEST_F(OracleLockWindowTest, AFailedBlockerQuestionEndsTheListBeforeTheFirstHeldLock) {
    session(0)
        .on(OracleSessionStatements::LockList().toStdString())
        .columns(LockColumns)
        .rows({lock("HR", "40", "None", "Exclusive", "65539", "1217", "73181"),
               lock("SCOTT", "12", "Exclusive", "None", "65539", "1217", "73181"),
               lock("OE", "41", "None", "Exclusive", "65539", "1217", "73181")});
    session(0).on(WaitedResources).failAtExecute(1013, "user requested cancel of current operation");
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetReportCtrl().GetItemCount(), 1);
    EXPECT_EQ(view->CellText(0, 4), QStringLiteral("40"));
    EXPECT_EQ(cell(view, 0, 1).image, ALockView::Cross);
    EXPECT_EQ(cell(view, 0, 1).background, ALockView::RequestColour);
    EXPECT_EQ(QStringList({view->CellText(0, 9), view->CellText(0, 11), view->CellText(0, 10)}).join(u' '),
              QStringLiteral("EMP TABLE SCOTT"));
    EXPECT_EQ(boxes->texts(),
              QStringList{"Lockmanagement is not accessable. It seems that you don´t have enough "
                          "rights to see the locks."});
}

TEST_F(OracleLockWindowTest, ASessionThatMayNotReadTheLocksGetsTheBoxAndAnEmptyList) {
    // The session's own script is asked first.
    session(0)
        .on(OracleSessionStatements::LockList().toStdString())
        .error(942, "table or view does not exist");
    ALockView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 0);
    EXPECT_EQ(boxes->texts(),
              QStringList{"Lockmanagement is not accessable. It seems that you don´t have enough "
                          "rights to see the locks."});
}

} // namespace
