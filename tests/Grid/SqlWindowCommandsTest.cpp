// The SQL window's commands as a user gives them: the browse tool bar's buttons, Escape and
// Ctrl+Break while a statement runs, the SQL menu, and Commit and Rollback by their buttons.
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Dialogs/Controls/CLabel.h"
#include "Editor/CSampleView.h"
#include "Editor/SqlEditorCommandIds.h"
#include "Editor/TextViewArea.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/BrowseWindowFixture.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridStringIds.h"
#include "Grid/GridSystemCases.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/Screens.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <algorithm>

namespace {

namespace C = SqlEditorCommand;
using GridSystems::SystemCase;

class SqlWindowStopTest : public BrowseWindowTest {};

// The ways a user stops the running statement of the window.
enum class StopBy { ToolBarCancel, EscapeInEditor, EscapeInGrid, CtrlBreakInGrid };

struct StopWay {
    StopBy by;
    const char* name;
};

constexpr StopWay stopWays[] = {
    {StopBy::ToolBarCancel, "the tool bar's Cancel"},
    {StopBy::EscapeInEditor, "Escape in the editor"},
    {StopBy::EscapeInGrid, "Escape in the grid"},
    {StopBy::CtrlBreakInGrid, "Ctrl+Break in the grid"},
};

TEST_P(SqlWindowStopTest, TheToolBarsCancelEscapeAndCtrlBreakStopALongStatementAndTheNextOneRuns) {
    const SystemCase& system = GetParam();
    // The main window's keys work while it is the active window (the welcome window may be).
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    run(system.rows250);
    ASSERT_TRUE(eventually([this] { return !action(C::BrowseBreak)->isEnabled(); }))
        << "nothing runs: Cancel is greyed";
    for (const StopWay& way : stopWays) {
        SCOPED_TRACE(way.name);
        type(system.longStatement);
        QSignalSpy finished(grid, &CMyGridView::runFinished);
        editor->setFocus();
        const qsizetype before = output().size();
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
        ASSERT_NE(grid->GetThread(), nullptr);
        // The statement reaches the server, and the button follows the run.
        QTest::qWait(300);
        ASSERT_TRUE(eventually([this] { return button(C::BrowseBreak)->isEnabled(); }));
        if (system.dbType == DbType::MySql || system.dbType == DbType::MSSQL)
            boxes->answer(MessageBox::IdYes);
        const int asked = boxes->count();
        switch (way.by) {
        case StopBy::ToolBarCancel:
            ASSERT_TRUE(click(C::BrowseBreak));
            break;
        case StopBy::EscapeInEditor:
            QTest::keyClick(editor->GetArea(), Qt::Key_Escape);
            break;
        case StopBy::EscapeInGrid:
            grid->GetGrid()->setFocus();
            QTest::keyClick(grid->GetGrid(), Qt::Key_Escape);
            break;
        case StopBy::CtrlBreakInGrid:
            grid->GetGrid()->setFocus();
            QTest::keyClick(grid->GetGrid(), Qt::Key_Pause, Qt::ControlModifier);
            break;
        }
        ASSERT_TRUE(!finished.isEmpty() || finished.wait(system.maxBreakMs + 3000)) << qPrintable(output());
        EXPECT_FALSE(output().mid(before).contains(QLatin1String("statement processed")))
            << "a statement broken off was not processed: " << qPrintable(output().mid(before));
        EXPECT_EQ(editor->GetBusy(), 0);
        EXPECT_EQ(grid->GetThread(), nullptr);
        // MySQL and MS SQL Server ask first, and only they.
        const bool asks = system.dbType == DbType::MySql || system.dbType == DbType::MSSQL;
        EXPECT_EQ(boxes->count(), asked + (asks ? 1 : 0)) << qPrintable(boxes->texts().join(u'\n'));
        EXPECT_TRUE(eventually([this] { return !button(C::BrowseBreak)->isEnabled(); }))
            << "Cancel is greyed again once the statement has stopped";

        run(system.rows250);
        EXPECT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
    }
}

TEST_P(SqlWindowStopTest, EscapeWithNothingRunningStopsNothingAndLeavesTheText) {
    run(GetParam().rows250);
    const QStringList before = lines();
    const int outputLength = int(output().size());
    QTest::keyClick(editor->GetArea(), Qt::Key_Escape);
    QTest::keyClick(grid->GetGrid(), Qt::Key_Escape);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(int(output().size()), outputLength);
    EXPECT_EQ(grid->GetGrid()->GetRowCount(), 101);
}

INSTANTIATE_TEST_SUITE_P(Systems, SqlWindowStopTest, ::testing::ValuesIn(GridSystems::systems),
                         GridSystems::nameOf);

// How a system's window ends its transaction, as seen from outside the window: by another
// session's count where the window keeps the transaction, by the scripted client's log for
// Oracle, and where today's sessions commit each statement themselves, by the line the handler
// writes.
struct TransactionCase {
    int dbType;
    enum class Seen { ByAnotherSession, InClientLog, AsOutputLine } seen;
    std::vector<const char*> prepare; // the table, empty
    bool commitPrepared;              // the prepared table is committed before the test starts
    const char* begin;                // what opens a transaction first, or ""
};

const TransactionCase transactionCases[] = {
    {DbType::Interbase,
     TransactionCase::Seen::ByAnotherSession,
     {"RECREATE TABLE browse_commit_t (n INTEGER)"},
     true,
     ""},
    {DbType::Velocis,
     TransactionCase::Seen::ByAnotherSession,
     {"CREATE TABLE IF NOT EXISTS browse_commit_t (n integer)", "DELETE FROM browse_commit_t"},
     false,
     "BEGIN"},
    {DbType::Oracle, TransactionCase::Seen::InClientLog, {}, false, ""},
    {DbType::PostgreSQL, TransactionCase::Seen::AsOutputLine, {}, false, ""},
    {DbType::MSSQL, TransactionCase::Seen::AsOutputLine, {}, false, ""},
};

class ButtonTransactionTest : public BrowseWindowTest {
protected:
    const TransactionCase& transaction() const {
        return *std::find_if(std::begin(transactionCases), std::end(transactionCases),
                             [](const TransactionCase& row) { return row.dbType == GetParam().dbType; });
    }
    // Another SQL window on the same node, with a session of its own, runs the query.
    QStringList rowsSeenElsewhere(const QString& query) {
        const int before = windowCount();
        EXPECT_TRUE(frame->GetCommandRouter()->Execute(CommandId::SqlWindow));
        EXPECT_EQ(windowCount(), before + 1);
        auto* other = qobject_cast<CSampleView*>(activeWindow()->GetEditView());
        if (other == nullptr || other == editor)
            return {QStringLiteral("no other window")};
        CMyGridView* otherGrid = other->GetGridView();
        type(query, other);
        QSignalSpy finished(otherGrid, &CMyGridView::runFinished);
        QTest::keyClick(other->GetArea(), Qt::Key_F9);
        EXPECT_TRUE(!finished.isEmpty() || finished.wait(20000)) << qPrintable(output());
        QStringList rows;
        for (int row = 1; row < otherGrid->GetGrid()->GetRowCount(); ++row)
            rows << otherGrid->GetGrid()->GetItemText(row, 1);
        return rows;
    }
};

TEST_P(ButtonTransactionTest, RollbackAndCommitByTheirButtonsEndTheWindowsTransaction) {
    const TransactionCase& tx = transaction();
    for (const char* statement : tx.prepare)
        run(QString::fromLatin1(statement));
    // The statement a button starts runs on the grid's worker; its line comes with the answer.
    const auto answered = [this] { return eventually([this] { return !grid->IsWritingRows(); }); };
    if (tx.commitPrepared) {
        ASSERT_TRUE(click(C::Commit));
        ASSERT_TRUE(answered());
    }
    const bool changesRows = tx.seen != TransactionCase::Seen::AsOutputLine;
    for (const auto& [value, command] : {std::pair{1, C::Rollback}, std::pair{2, C::Commit}}) {
        if (changesRows && *tx.begin != 0)
            run(QString::fromLatin1(tx.begin));
        if (changesRows)
            run(QStringLiteral("INSERT INTO browse_commit_t VALUES (%1)").arg(value));
        const QString beforeClick = output();
        ASSERT_TRUE(click(command)) << command;
        ASSERT_TRUE(answered()) << command;
        if (!changesRows) {
            // The button reached the window's handler, which said what happened.
            EXPECT_FALSE(output().mid(beforeClick.size()).trimmed().isEmpty()) << command;
        }
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    switch (tx.seen) {
    case TransactionCase::Seen::ByAnotherSession:
        EXPECT_EQ(rowsSeenElsewhere(QStringLiteral("SELECT n FROM browse_commit_t")), QStringList{"2"})
            << "the rolled-back row is gone, the committed one stays: " << qPrintable(output());
        break;
    case TransactionCase::Seen::InClientLog: {
        // The window's own session, not the work bar's, ends its transaction after each insert.
        std::vector<std::string> ends;
        for (int session = 1; session < FakeOracle::sessionCount(); ++session) {
            for (const FakeOracle::Event& event : FakeOracle::log(session)) {
                if (event.kind == FakeOracle::EventKind::Commit)
                    ends.push_back("commit");
                else if (event.kind == FakeOracle::EventKind::Rollback)
                    ends.push_back("rollback");
                else if (event.kind == FakeOracle::EventKind::Execute &&
                         event.statement.find("INSERT INTO browse_commit_t") != std::string::npos)
                    ends.push_back(event.statement.substr(event.statement.size() - 3));
            }
        }
        EXPECT_EQ(ends, (std::vector<std::string>{"(1)", "rollback", "(2)", "commit"}));
        break;
    }
    case TransactionCase::Seen::AsOutputLine:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, ButtonTransactionTest,
                         ::testing::Values(GridSystems::systems[2], GridSystems::systems[3],
                                           GridSystems::systems[5], GridSystems::systems[0],
                                           GridSystems::systems[4]),
                         GridSystems::nameOf);

// PostgreSQL only: the tool bar, the SQL menu and Escape during a slow fetch.
class PostgreSQLCommandsTest : public BrowseWindowTest {};

TEST_P(PostgreSQLCommandsTest, TheToolBarRunsStopsAndEndsTheStatementBeforeTheSwitcher) {
    QToolBar* bar = browseBar();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> items = bar->actions();
    ASSERT_EQ(items.size(), 9);
    const int buttons[] = {C::Browse, C::BrowseBreak, 0, C::Commit, C::Rollback, 0, C::Watchdog};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        if (buttons[i] == 0) {
            EXPECT_TRUE(items[int(i)]->isSeparator()) << i;
            continue;
        }
        QAction* item = items[int(i)];
        EXPECT_EQ(item, action(buttons[i])) << "the button runs what the menu runs: " << buttons[i];
        const QIcon icon = item->icon();
        ASSERT_FALSE(icon.isNull()) << buttons[i];
        EXPECT_NE(icon.pixmap(18, QIcon::Disabled).toImage(), icon.pixmap(18, QIcon::Normal).toImage())
            << "a greyed button looks greyed: " << buttons[i];
    }
    EXPECT_EQ(bar->widgetForAction(items[7]), static_cast<QWidget*>(window->GetConnectionSwitcher()));
    EXPECT_EQ(bar->widgetForAction(items[8]), static_cast<QWidget*>(window->GetUpdatable()));

    ASSERT_TRUE(eventually([this] { return button(C::Browse)->isEnabled(); }));
    for (int enabled : {C::Commit, C::Rollback, C::Watchdog})
        EXPECT_TRUE(button(enabled)->isEnabled()) << enabled;
    EXPECT_TRUE(eventually([this] { return !button(C::BrowseBreak)->isEnabled(); })) << "nothing runs";
    QTest::qWait(50);
    grabToPng(bar, QStringLiteral("browse-edit-bar-idle"));

    // The watchdog is a switch of this window.
    ASSERT_TRUE(click(C::Watchdog));
    ASSERT_TRUE(eventually([this] { return action(C::Watchdog)->isChecked(); }));
    EXPECT_EQ(editor->GetWatchDog(), 1);
    ASSERT_TRUE(click(C::Watchdog));
    ASSERT_TRUE(eventually([this] { return !action(C::Watchdog)->isChecked(); }));
    EXPECT_EQ(editor->GetWatchDog(), 0);

    // Execute starts the statement; while it runs only Cancel stops it.
    type(GetParam().longStatement);
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    ASSERT_TRUE(click(C::Browse));
    ASSERT_NE(grid->GetThread(), nullptr);
    ASSERT_TRUE(eventually([this] { return button(C::BrowseBreak)->isEnabled(); }));
    QTest::qWait(50);
    grabToPng(window, QStringLiteral("browse-window-running"));
    grabToPng(bar, QStringLiteral("browse-edit-bar-running"));
    ASSERT_TRUE(click(C::BrowseBreak));
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(5000)) << qPrintable(output());
    EXPECT_TRUE(eventually([this] { return !button(C::BrowseBreak)->isEnabled(); }));
}

TEST_P(PostgreSQLCommandsTest, TheSqlMenuIsThereWhileTheWindowIsActiveAndRunsItsCommands) {
    QMenu* menu = frame->GetSqlWindowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->menuAction()->isVisible());
    const int entries[] = {
        C::Browse, C::BrowseLine, C::BrowseBreak, 0, C::Commit, C::Rollback, 0, C::Watchdog,
        0,         C::DeleteAll,  C::Close};
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), qsizetype(std::size(entries)));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        if (entries[i] == 0)
            EXPECT_TRUE(items[int(i)]->isSeparator()) << i;
        else
            EXPECT_EQ(items[int(i)], action(entries[i])) << entries[i];
    }
    // The keys are the editor's; the main window's F9 stays Execute.
    EXPECT_EQ(action(C::Browse)->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(action(C::BrowseLine)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F9));
    EXPECT_EQ(action(C::BrowseBreak)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Pause));
    EXPECT_EQ(action(CommandId::Execute)->shortcut(), QKeySequence(Qt::Key_F9));

    // Execute current line from the menu runs the caret's line only.
    type(QStringLiteral("SELECT 1 AS n\nSELECT 2 AS n, 'two' AS t"));
    editor->SetCursorPos(QPoint(3, 1));
    frame->GetCommandRouter()->Refresh();
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    action(C::BrowseLine)->trigger();
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000)) << qPrintable(output());
    ASSERT_EQ(grid->GetGrid()->GetRowCount(), 2) << qPrintable(output());
    EXPECT_EQ(grid->GetGrid()->GetItemText(1, 2), u"two");

    frame->GetCommandRouter()->Refresh();
    menu->popup(frame->mapToGlobal(QPoint(200, 30)));
    QTest::qWait(50);
    grabToPng(menu, QStringLiteral("sql-window-menu"));
    menu->hide();

    // Delete all empties the editor; Close closes the window, and the menu goes with it.
    action(C::DeleteAll)->trigger();
    EXPECT_EQ(lines(), QStringList{QString()});
    boxes->answer(MessageBox::IdNo);
    action(C::Close)->trigger();
    ASSERT_TRUE(eventually([this] { return windowCount() == 0; }));
    window = nullptr;
    EXPECT_FALSE(menu->menuAction()->isVisible());
}

TEST_P(PostgreSQLCommandsTest, EscapeWhileTheRestIsFetchedAsksBeforeItStopsTheFetch) {
    // Rows that come slowly: every block of the rest takes a while.
    run(QStringLiteral("SELECT g AS n, pg_sleep(0.002) AS s FROM generate_series(1, 100000) g"));
    ASSERT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
    ASSERT_TRUE(editor->OnCommand(C::GridEnd));
    ASSERT_TRUE(eventually([this] { return grid->GetGrid()->GetRowCount() > 101; }));
    ASSERT_NE(grid->GetThread(), nullptr) << "the rest is still being fetched";
    EXPECT_EQ(editor->GetBusy(), 0) << "a fetch leaves the editor free";

    boxes->answer(MessageBox::IdYes);
    grid->GetGrid()->setFocus();
    QTest::keyClick(grid->GetGrid(), Qt::Key_Escape);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), Strings::load(GridStringId::CancelFetchQuestion));
    EXPECT_TRUE(output().contains(Strings::load(GridStringId::FetchCanceled))) << qPrintable(output());
    ASSERT_TRUE(eventually([this] { return grid->GetThread() == nullptr; }));
    EXPECT_LT(grid->GetGrid()->GetRowCount(), 100001);

    run(GetParam().rows250);
    EXPECT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, PostgreSQLCommandsTest, ::testing::Values(GridSystems::systems[0]),
                         GridSystems::nameOf);

} // namespace
