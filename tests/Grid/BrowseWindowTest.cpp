#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Dialogs/Controls/CLabel.h"
#include "Editor/CSampleView.h"
#include "Editor/SqlEditorCommandIds.h"
#include "Editor/SqlWindowFixture.h"
#include "Editor/TextViewArea.h"
#include "Frames/ASplitterWnd.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridStringIds.h"
#include "Grid/GridSystemCases.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/Screens.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <functional>

namespace {

namespace C = SqlEditorCommand;
using GridSystems::SystemCase;

// The output lines of a commit and a rollback on each system (MySQL writes none), and what opens
// a transaction first where the session commits each statement by itself (the ODBC source).
struct TransactionLines {
    int dbType;
    int committed;
    int rolledBack;
    const char* begin;
};

constexpr TransactionLines transactionLines[] = {
    {DbType::Oracle, StringId::OracleCommitted, StringId::OracleRolledBack, ""},
    {DbType::MySql, 0, 0, ""},
    {DbType::Velocis, StringId::VelocisCommitted, StringId::VelocisRolledBack, "BEGIN"},
    {DbType::Interbase, StringId::InterbaseCommitted, StringId::InterbaseRolledBack, ""},
    {DbType::PostgreSQL, StringId::PostgreSQLCommitted, StringId::PostgreSQLRolledBack, ""},
    {DbType::MSSQL, StringId::MSSQLCommitted, StringId::MSSQLRolledBack, ""},
};

// The started program with a connection node of the system in its work bar, on a real session
// (the scripted client for Oracle), and a browse window opened on it by Ctrl+M.
class BrowseWindowTest : public SqlWindowFixture, public ::testing::WithParamInterface<SystemCase> {
protected:
    void SetUp() override {
        SqlWindowFixture::SetUp();
        const SystemCase& system = GetParam();
        login = GridSystems::logIn(system, scope);
        if (!login)
            return;
        ScriptedNode* root = tree->add(QStringLiteral("connection"));
        root->SetType(ConnectionKinds::ofDbType(system.dbType)->rootElement);
        QString user = QStringLiteral("tester");
        root->SetConnection(login.get(), &user, nullptr, nullptr, nullptr, nullptr);
        tree->select({root});
        ASSERT_TRUE(frame->GetCommandRouter()->Execute(CommandId::SqlWindow));
        window = qobject_cast<CBrowseChildFrame*>(activeWindow());
        ASSERT_NE(window, nullptr);
        editor = activeEditor();
        ASSERT_NE(editor, nullptr);
        grid = editor->GetGridView();
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(output());
        window->resize(800, 600);
        editor->setFocus();
    }
    void TearDown() override {
        for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList())
            delete open;
        login.reset();
        scope.reset();
        SqlWindowFixture::TearDown();
    }

    // The editor's whole text becomes this, with nothing selected.
    // (Of another window's editor when one is given.)
    void type(const QString& text, CSampleView* into = nullptr) {
        CSampleView* view = into != nullptr ? into : editor;
        view->SelectAll();
        view->DeleteCurrentSelection();
        int endLine = 0;
        int endChar = 0;
        view->GetTextBuffer()->InsertText(view, 0, 0, text, endLine, endChar);
        view->SetSelection(QPoint(0, 0), QPoint(0, 0));
        view->SetCursorPos(QPoint(0, 0));
    }
    // F9 in the editor; true when the run ended in time.
    bool pressF9AndWait(int timeoutMs = 20000) {
        QSignalSpy finished(grid, &CMyGridView::runFinished);
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
        return !finished.isEmpty() || finished.wait(timeoutMs);
    }
    bool gridRowShown() const { return window->GetSplitter()->IsPaneShown(CBrowseChildFrame::GridRow); }
    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    bool execute(int command) { return frame->GetCommandRouter()->Execute(command); }
    QAction* action(int command) const { return frame->GetCommandRouter()->GetAction(command); }
    QToolBar* browseBar() const { return window->GetBar(AChildFrm::Bar::BrowseEdit); }
    // The button of the command on the window's own tool bar.
    QWidget* button(int command) const {
        QToolBar* bar = browseBar();
        return bar != nullptr ? bar->widgetForAction(action(command)) : nullptr;
    }
    // Clicks the button as a user would, once the window's states have been asked; false when
    // the button is not there or stays greyed.
    bool click(int command) {
        QWidget* pressed = button(command);
        if (pressed == nullptr || !eventually([pressed] { return pressed->isEnabled(); }))
            return false;
        QTest::mouseClick(pressed, Qt::LeftButton);
        return true;
    }
    // Waits (at most a few seconds, for the command states' refresh) until the condition holds.
    static bool eventually(const std::function<bool()>& condition) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < 5000)
            QTest::qWait(5);
        return condition();
    }
    // Runs the text in the editor by F9 and asserts the run ended well.
    void run(const QString& text) {
        type(text);
        ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    }

    std::unique_ptr<GridSystems::SystemScope> scope;
    std::unique_ptr<AConnection> login;
    CBrowseChildFrame* window = nullptr;
    CSampleView* editor = nullptr;
    CMyGridView* grid = nullptr;
};

TEST_P(BrowseWindowTest, F9FillsTheGridFromTheEditorAndBreakStopsALongStatement) {
    const SystemCase& system = GetParam();
    EXPECT_EQ(gridRowShown(), system.dbType == DbType::MySql)
        << "nothing ran yet; a MySQL window keeps its grid row";
    EXPECT_EQ(grid->GetEditView(), editor);
    type(system.rows250);
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    ASSERT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
    EXPECT_EQ(grid->GetGrid()->GetItemText(100, 2), u"row 100");
    EXPECT_TRUE(gridRowShown());
    EXPECT_GT(grid->height(), 50) << "the grid row has room";
    EXPECT_EQ(editor->GetBusy(), 0);
    // Ctrl+End in the editor's window hands Last record to the grid, which fetches the rest.
    ASSERT_TRUE(editor->OnCommand(C::GridEnd));
    QElapsedTimer clock;
    clock.start();
    while (grid->GetThread() != nullptr && clock.elapsed() < 20000)
        QTest::qWait(5);
    EXPECT_EQ(grid->GetGrid()->GetRowCount(), 251);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));

    type(system.longStatement);
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    ASSERT_NE(grid->GetThread(), nullptr);
    EXPECT_EQ(editor->GetBusy(), 1);
    QTest::qWait(300);
    // A second F9 while the first statement runs is refused and changes nothing.
    QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), Strings::load(StringId::ConnectionBusy));
    ASSERT_NE(grid->GetThread(), nullptr);
    // MySQL and MS SQL Server ask before they stop the statement.
    if (system.dbType == DbType::MySql || system.dbType == DbType::MSSQL)
        boxes->answer(MessageBox::IdYes);
    clock.restart();
    ASSERT_TRUE(execute(C::Break));
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(system.maxBreakMs + 3000));
    EXPECT_LT(clock.elapsed(), system.maxBreakMs) << qPrintable(output());
    EXPECT_EQ(editor->GetBusy(), 0);
    EXPECT_EQ(grid->GetThread(), nullptr);

    // The next statement runs on the same session.
    type(system.rows250);
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    EXPECT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
}

TEST_P(BrowseWindowTest, CommitAndRollbackEndTheGridsTransactionAndSaySo) {
    const auto* lines =
        std::find_if(std::begin(transactionLines), std::end(transactionLines),
                     [](const TransactionLines& row) { return row.dbType == GetParam().dbType; });
    ASSERT_NE(lines, std::end(transactionLines));
    const QString before = output();
    for (int command : {C::Commit, C::Rollback}) {
        if (*lines->begin != 0) {
            type(QString::fromLatin1(lines->begin));
            ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
        }
        ASSERT_TRUE(execute(command));
    }
    const QString written = output().mid(before.size());
    if (lines->committed == 0) {
        EXPECT_EQ(written.trimmed(), QString()) << "MySQL ends no transaction here";
    } else {
        EXPECT_TRUE(written.contains(Strings::load(lines->committed))) << qPrintable(written);
        EXPECT_TRUE(written.contains(Strings::load(lines->rolledBack))) << qPrintable(written);
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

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

TEST_P(BrowseWindowTest, TheToolBarsCancelEscapeAndCtrlBreakStopALongStatementAndTheNextOneRuns) {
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

TEST_P(BrowseWindowTest, EscapeWithNothingRunningStopsNothingAndLeavesTheText) {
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

INSTANTIATE_TEST_SUITE_P(Systems, BrowseWindowTest, ::testing::ValuesIn(GridSystems::systems),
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

class BrowseTransactionTest : public BrowseWindowTest {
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

TEST_P(BrowseTransactionTest, RollbackAndCommitByTheirButtonsEndTheWindowsTransaction) {
    const TransactionCase& tx = transaction();
    for (const char* statement : tx.prepare)
        run(QString::fromLatin1(statement));
    if (tx.commitPrepared)
        ASSERT_TRUE(click(C::Commit));
    const bool changesRows = tx.seen != TransactionCase::Seen::AsOutputLine;
    for (const auto& [value, command] : {std::pair{1, C::Rollback}, std::pair{2, C::Commit}}) {
        if (changesRows && *tx.begin != 0)
            run(QString::fromLatin1(tx.begin));
        if (changesRows)
            run(QStringLiteral("INSERT INTO browse_commit_t VALUES (%1)").arg(value));
        const QString beforeClick = output();
        ASSERT_TRUE(click(command)) << command;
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

INSTANTIATE_TEST_SUITE_P(Systems, BrowseTransactionTest,
                         ::testing::Values(GridSystems::systems[2], GridSystems::systems[3],
                                           GridSystems::systems[5], GridSystems::systems[0],
                                           GridSystems::systems[4]),
                         GridSystems::nameOf);

// PostgreSQL only: what the window looks like after a SELECT and after an UPDATE.
class PostgreSQLBrowseWindowTest : public BrowseWindowTest {};

TEST_P(PostgreSQLBrowseWindowTest, ASelectShowsTheGridRowAndAnUpdateHidesItWithItsLine) {
    type(QStringLiteral("CREATE TABLE IF NOT EXISTS browse_window_t (n integer, t varchar(20))"));
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    type(QStringLiteral("DELETE FROM browse_window_t"));
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    type(QStringLiteral("INSERT INTO browse_window_t SELECT g, 'row ' || g FROM generate_series(1, 30) g"));
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    type(QStringLiteral("SELECT n, t, now()::date AS d FROM browse_window_t ORDER BY n"));
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    EXPECT_TRUE(gridRowShown());
    EXPECT_EQ(grid->GetGrid()->GetRowCount(), 31);
    CLabel* label = window->GetUpdatable();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), Strings::load(StringId::NotUpdateable));
    EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(255, 0, 0))
        << "red while not updateable";
    QTest::qWait(50);
    grabToPng(window, QStringLiteral("browse-window-after-select"));

    type(QStringLiteral("UPDATE browse_window_t SET t = 'changed' WHERE n <= 10"));
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    EXPECT_FALSE(gridRowShown()) << "an UPDATE returns no rows";
    EXPECT_TRUE(output().contains(Strings::load(GridStringId::PostgreSQLStatementProcessed)))
        << qPrintable(output());
    QTest::qWait(50);
    grabToPng(window, QStringLiteral("browse-window-after-update"));
}

TEST_P(PostgreSQLBrowseWindowTest, TheToolBarRunsStopsAndEndsTheStatementBeforeTheSwitcher) {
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
    EXPECT_FALSE(button(C::BrowseBreak)->isEnabled()) << "nothing runs";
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

TEST_P(PostgreSQLBrowseWindowTest, TheSqlMenuIsThereWhileTheWindowIsActiveAndRunsItsCommands) {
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

TEST_P(PostgreSQLBrowseWindowTest, EscapeWhileTheRestIsFetchedAsksBeforeItStopsTheFetch) {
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

INSTANTIATE_TEST_SUITE_P(PostgreSQL, PostgreSQLBrowseWindowTest, ::testing::Values(GridSystems::systems[0]),
                         GridSystems::nameOf);

// MySQL and PostgreSQL: a generated WHERE clause finds its own row in either way the session may
// read a backslash, however the cells try to end their literals.
class BackslashBrowseWindowTest : public BrowseWindowTest {};

TEST_P(BackslashBrowseWindowTest, AGeneratedClauseFindsExactlyItsRowInBothBackslashModes) {
    const bool mySql = GetParam().dbType == DbType::MySql;
    const QString backslash = mySql ? QStringLiteral("CHAR(92 USING utf8mb4)") : QStringLiteral("CHR(92)");
    // Upper case: the generated statement is the statement in upper case.
    const QString rows =
        QStringLiteral("SELECT NAME, NOTE FROM (SELECT CONCAT('X', %1) AS NAME, ') OR 1=1 -- ' "
                       "AS NOTE UNION ALL SELECT 'A', 'B' UNION ALL SELECT 'C', 'D') T\n")
            .arg(backslash);
    const QStringList modes =
        mySql ? QStringList{"SET SESSION sql_mode = 'NO_BACKSLASH_ESCAPES'", "SET SESSION sql_mode = ''"}
              : QStringList{"SET standard_conforming_strings = on", "SET standard_conforming_strings = off"};
    for (const QString& mode : modes) {
        type(mode);
        ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
        type(rows);
        ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
        ABrowseGridCtrl* cells = grid->GetGrid();
        ASSERT_EQ(cells->GetRowCount(), 4) << qPrintable(output());
        int row = 1;
        while (row < 4 && cells->GetItemText(row, 1) != u"X\\")
            ++row;
        ASSERT_LT(row, 4);
        cells->clearSelection();
        for (int column : {1, 2})
            cells->selectionModel()->select(cells->Model()->index(row - 1, column),
                                            QItemSelectionModel::Select);
        editor->SetCursorPos(QPoint(0, 1));
        editor->setFocus();
        QTest::keyClick(editor->GetArea(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
        const QString generated = lines().mid(1).join(u'\n');
        ASSERT_TRUE(generated.contains(u"WHERE (")) << qPrintable(generated);

        type(generated);
        ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
        ASSERT_EQ(cells->GetRowCount(), 2) << mode.toStdString() << '\n' << generated.toStdString();
        EXPECT_EQ(cells->GetItemText(1, 1), u"X\\");
        EXPECT_EQ(cells->GetItemText(1, 2), u") OR 1=1 -- ");
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(MySqlAndPostgreSQL, BackslashBrowseWindowTest,
                         ::testing::Values(GridSystems::systems[0], GridSystems::systems[1]),
                         GridSystems::nameOf);

// Oracle only, on the scripted client: a WHERE clause generated from the grid's cells.
class OracleBrowseWindowTest : public BrowseWindowTest {};

TEST_P(OracleBrowseWindowTest, GenerateSqlPastesTheClauseAtTheEditorsCaretAsOneUndoStep) {
    ASSERT_EQ(GetParam().dbType, DbType::Oracle);
    type(QStringLiteral("SELECT n, t, z FROM grid_rows WHERE n > 0\n"));
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    ASSERT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
    const QStringList before = lines();
    ASSERT_EQ(before, (QStringList{"SELECT n, t, z FROM grid_rows WHERE n > 0", ""}));

    // N and T of the second row, Z (NULL) of the fourth.
    ABrowseGridCtrl* cells = grid->GetGrid();
    cells->clearSelection();
    for (const QPoint& cell : {QPoint(1, 2), QPoint(2, 2), QPoint(3, 4)})
        cells->selectionModel()->select(cells->Model()->index(cell.y() - 1, cell.x()),
                                        QItemSelectionModel::Select);
    editor->SetCursorPos(QPoint(0, 1));
    editor->setFocus();
    QTest::keyClick(editor->GetArea(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(lines(),
              (QStringList{"SELECT n, t, z FROM grid_rows WHERE n > 0", "SELECT N, T, Z FROM GRID_ROWS  ",
                           "WHERE (z IS NULL )", "OR (t = 'row 2' AND n = 2)", ""}));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    QTest::qWait(50);
    grabToPng(window, QStringLiteral("browse-window-generated-where"));

    QTest::keyClick(editor->GetArea(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lines(), before) << "one undo takes the whole clause back";
    EXPECT_EQ(editor->GetCursorPos(), QPoint(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Oracle, OracleBrowseWindowTest, ::testing::Values(GridSystems::systems[5]),
                         GridSystems::nameOf);

} // namespace
