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

#include <QElapsedTimer>
#include <QSignalSpy>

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
    void type(const QString& text) {
        editor->SelectAll();
        editor->DeleteCurrentSelection();
        int endLine = 0;
        int endChar = 0;
        editor->GetTextBuffer()->InsertText(editor, 0, 0, text, endLine, endChar);
        editor->SetSelection(QPoint(0, 0), QPoint(0, 0));
        editor->SetCursorPos(QPoint(0, 0));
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

INSTANTIATE_TEST_SUITE_P(Systems, BrowseWindowTest, ::testing::ValuesIn(GridSystems::systems),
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
