#include "AMySql/ATreeMySqlRoot.h"
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Editor/CSampleView.h"
#include "Editor/SqlEditorCommandIds.h"
#include "Editor/TextViewArea.h"
#include "Frames/ASplitterWnd.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/BrowseWindowFixture.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridFixture.h"
#include "Grid/GridStringIds.h"
#include "Grid/GridSystemCases.h"
#include "Kernel/CursorRun.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Shell/ShellFixture.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/CuttableProxy.h"
#include "support/Screens.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

namespace C = SqlEditorCommand;
using GridSystems::SystemCase;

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
        // The clause comes once the grid's worker has quoted the values as its session reads them.
        eventually([&] { return lines().size() > 2; });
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
class OracleBrowseWindowTest : public BrowseWindowTest {
protected:
    // The rows of grid_rows shown, then a cell of the second row edited while the server holds
    // every update; the window's session and its log's length before the edit.
    void holdAnEditedRow() {
        FakeOracle::everySession().onPattern("^UPDATE").blockUntilBreak();
        run(QStringLiteral("SELECT n, t, z FROM grid_rows\n"));
        session = FakeOracle::sessionCount() - 1;
        from = FakeOracle::log(session).size();
        ASSERT_NO_FATAL_FAILURE(editCell(grid->GetGrid(), 2, QStringLiteral("held")));
        ASSERT_TRUE(eventually([this] { return sentSince(FakeOracle::EventKind::Execute); }));
    }
    // What the window's session was sent and got since `from`.
    std::vector<FakeOracle::Event> eventsSince() const {
        std::vector<FakeOracle::Event> events = FakeOracle::log(session);
        events.erase(events.begin(), events.begin() + std::ptrdiff_t(std::min(from, events.size())));
        return events;
    }
    bool sentSince(FakeOracle::EventKind kind) const {
        const std::vector<FakeOracle::Event> events = eventsSince();
        return std::any_of(events.begin(), events.end(),
                           [kind](const FakeOracle::Event& event) { return event.kind == kind; });
    }

    int session = 0;
    std::size_t from = 0;
};

// The label beside the connection switcher shows its whole text in both states: before a run
// (not updateable) and after a query of one table (updateable).
TEST_P(OracleBrowseWindowTest, TheUpdateableLabelShowsItsWholeTextInBothStates) {
    auto* label = window->findChild<QLabel*>(QStringLiteral("Updatable"));
    ASSERT_NE(label, nullptr);
    const auto wholeTextShown = [label] {
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
    };
    ASSERT_EQ(label->text(), Strings::load(StringId::NotUpdateable));
    EXPECT_TRUE(wholeTextShown()) << label->fontMetrics().horizontalAdvance(label->text()) << " > "
                                  << label->contentsRect().width();
    run(QStringLiteral("SELECT n, t, z FROM grid_rows"));
    ASSERT_EQ(label->text(), Strings::load(StringId::Updateable)) << qPrintable(output());
    EXPECT_TRUE(wholeTextShown());
    grabToPng(window, QStringLiteral("browse-window-updateable-label"));
}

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
    // The values are quoted as the grid's session reads them, on its worker.
    const QStringList generated{"SELECT n, t, z FROM grid_rows WHERE n > 0",
                                "SELECT N, T, Z FROM GRID_ROWS  ", "WHERE (z IS NULL )",
                                "OR (t = 'row 2' AND n = 2)", ""};
    eventually([&] { return lines() == generated; });
    EXPECT_EQ(lines(), generated);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    QTest::qWait(50);
    grabToPng(window, QStringLiteral("browse-window-generated-where"));

    QTest::keyClick(editor->GetArea(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lines(), before) << "one undo takes the whole clause back";
    EXPECT_EQ(editor->GetCursorPos(), QPoint(0, 1));
}

// An edited cell is written on the grid's worker: while the server holds the update the window
// answers and shows that the grid is busy, Escape breaks the update at the server and the grid
// says so; an update that answers shows in the cell as before.
TEST_P(OracleBrowseWindowTest, AnEditedCellIsWrittenOnTheWorkerAndEscapeBreaksItAtTheServer) {
    const std::string update = R"(UPDATE "GRID_ROWS" SET "T" = :1 WHERE ROWID = :2)";
    FakeOracle::everySession().on(update).blockUntilBreak();
    FakeOracle::everySession().on(update).rowsProcessed(1);
    run(QStringLiteral("SELECT n, t, z FROM grid_rows\n"));
    ABrowseGridCtrl* cells = grid->GetGrid();
    ASSERT_TRUE(cells->IsEditable());
    session = FakeOracle::sessionCount() - 1;
    from = FakeOracle::log(session).size();

    TickWatch heartbeat;
    pump(20); // the heartbeat beats before the edit
    ASSERT_NO_FATAL_FAILURE(editCell(cells, 2, QStringLiteral("held")));
    ASSERT_TRUE(eventually([this] { return sentSince(FakeOracle::EventKind::Execute); }));
    pump(300);
    EXPECT_LE(heartbeat.longestGapMs(), 50.0) << "the window answers while the server holds the update";
    EXPECT_TRUE(grid->IsWritingRows());
    EXPECT_EQ(cells->cursor().shape(), Qt::BusyCursor);
    ASSERT_NE(button(C::BrowseBreak), nullptr);
    EXPECT_TRUE(eventually([&] { return button(C::BrowseBreak)->isEnabled(); })) << "the window's Cancel";
    static_cast<QAbstractItemView*>(cells)->edit(cells->Model()->index(2, 2));
    EXPECT_EQ(cells->indexWidget(cells->Model()->index(2, 2)), nullptr) << "no second edit meanwhile";
    EXPECT_FALSE(sentSince(FakeOracle::EventKind::Break));

    QTest::keyClick(cells, Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !grid->IsWritingRows(); }));
    EXPECT_TRUE(sentSince(FakeOracle::EventKind::Break));
    EXPECT_TRUE(output().contains(u"ORA-01013")) << qPrintable(output());
    EXPECT_TRUE(output().contains(u"Field T could not be changed to 'held'")) << qPrintable(output());
    EXPECT_EQ(cells->GetItemText(2, 2), u"row 2");
    EXPECT_NE(cells->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(eventually([&] { return !button(C::BrowseBreak)->isEnabled(); }));

    from = FakeOracle::log(session).size();
    ASSERT_NO_FATAL_FAILURE(editCell(cells, 2, QStringLiteral("written")));
    ASSERT_TRUE(eventually([&] { return !grid->IsWritingRows(); }));
    std::vector<std::vector<std::string>> sent;
    for (const FakeOracle::Event& event : eventsSince())
        if (event.kind == FakeOracle::EventKind::Execute)
            sent.push_back(event.binds);
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"written", "AAAR2"}}));
    EXPECT_EQ(cells->GetItemText(2, 2), u"written");
    EXPECT_TRUE(output().contains(u"Field T has been updated to 'written'")) << qPrintable(output());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// Closing the window while the server holds an edited row's update is refused, as while any of
// its statements runs: the window stays and the update goes on; once Escape has broken the update
// the window closes.
TEST_P(OracleBrowseWindowTest, ClosingTheWindowDuringAHeldUpdateIsRefusedUntilTheUpdateHasEnded) {
    ASSERT_NO_FATAL_FAILURE(holdAnEditedRow());
    QPointer<CBrowseChildFrame> closing = window;
    TickWatch heartbeat;
    pump(20); // the heartbeat beats before the window is closed
    closing->close();
    EXPECT_TRUE(eventually([&] {
        return boxes->texts().join(u'\n').contains(
            u"You can not close the browser during a running SQL statement. Please stop the SQL statement "
            u"and after that close the browser.");
    })) << qPrintable(boxes->texts().join(u'\n'));
    ASSERT_FALSE(closing.isNull());
    EXPECT_TRUE(closing->isVisible());
    EXPECT_TRUE(grid->IsWritingRows());
    EXPECT_FALSE(sentSince(FakeOracle::EventKind::Break));

    QTest::keyClick(grid->GetGrid(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !grid->IsWritingRows(); }));
    EXPECT_TRUE(sentSince(FakeOracle::EventKind::Break));
    if (editor->GetDocument()->IsDocumentModified())
        boxes->answer(MessageBox::IdNo);
    closing->close();
    EXPECT_TRUE(eventually([&] { return closing.isNull() || !closing->isVisible(); }));
    window = nullptr;
    EXPECT_TRUE(heartbeat.answered());
}

// While the server holds an edited row's update, F9 waits: greyed, it runs nothing and leaves the
// update alone; once Escape has broken the update it runs.
TEST_P(OracleBrowseWindowTest, F9WaitsForAHeldUpdateAndRunsOnceItIsBroken) {
    ASSERT_NO_FATAL_FAILURE(holdAnEditedRow());
    ASSERT_NE(action(C::Browse), nullptr);
    EXPECT_TRUE(eventually([this] { return !action(C::Browse)->isEnabled(); }));
    const QString next = QStringLiteral("SELECT n, t, z FROM grid_rows WHERE n > 0");
    const auto nextSent = [&] {
        const std::vector<FakeOracle::Event> events = eventsSince();
        return std::any_of(events.begin(), events.end(), [&](const FakeOracle::Event& event) {
            return event.kind == FakeOracle::EventKind::Execute &&
                   event.statement.find("WHERE n > 0") != std::string::npos;
        });
    };
    type(next + QLatin1Char('\n'));
    editor->setFocus();
    QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    pump(100);
    EXPECT_FALSE(nextSent());
    EXPECT_TRUE(grid->IsWritingRows()) << "the update still waits";
    EXPECT_FALSE(sentSince(FakeOracle::EventKind::Break));
    boxes->clear();

    QTest::keyClick(grid->GetGrid(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([this] { return !grid->IsWritingRows(); }));
    EXPECT_TRUE(sentSince(FakeOracle::EventKind::Break));
    EXPECT_TRUE(eventually([this] { return action(C::Browse)->isEnabled(); }));
    editor->setFocus();
    ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    EXPECT_TRUE(nextSent());
    EXPECT_EQ(grid->GetGrid()->GetItemText(2, 2), u"row 2");
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The share of the picture's pixels in the place that are black: a window part left undrawn.
double blackShare(const QImage& picture, const QRect& place) {
    const QRect inside = place.intersected(picture.rect());
    qint64 black = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            black += (picture.pixel(x, y) & 0xffffff) == 0 ? 1 : 0;
    return inside.isEmpty() ? 1.0 : double(black) / double(qint64(inside.width()) * inside.height());
}

// While a statement runs the editor and the grid do not draw their content: a window the user
// resizes meanwhile keeps showing them, not black holes, and once the run has ended they draw
// again.
TEST_P(OracleBrowseWindowTest, AWindowResizedWhileAStatementRunsKeepsShowingItsEditorAndGrid) {
    run(QStringLiteral("SELECT n, t, z FROM grid_rows\n"));
    ASSERT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
    type(GetParam().longStatement);
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    ASSERT_TRUE(trigger(C::Browse));
    ASSERT_TRUE(eventually([this] { return editor->GetBusy() == 1 && grid->GetBusy() == 1; }));
    window->resize(1000, 750);
    ASSERT_TRUE(eventually([this] { return window->width() == 1000 && editor->width() > 900; }));
    const auto placeOf = [this](QWidget* view) {
        return QRect(view->mapTo(window, QPoint(0, 0)), view->size());
    };
    const QImage running = window->grab().toImage();
    grabToPng(window, QStringLiteral("browse-window-resized-while-running"));
    EXPECT_LT(blackShare(running, placeOf(editor)), 0.2) << "the editor is drawn";
    EXPECT_LT(blackShare(running, placeOf(grid)), 0.2) << "the grid is drawn";

    ASSERT_TRUE(execute(C::Break));
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(10000));
    ASSERT_TRUE(eventually([this] { return editor->GetBusy() == 0 && grid->GetBusy() == 0; }));
    type(QStringLiteral("SELECT n, t, z FROM grid_rows WHERE n > 0\n"));
    const QImage after = window->grab().toImage();
    grabToPng(window, QStringLiteral("browse-window-after-the-run"));
    const QRect editorPlace = placeOf(editor);
    EXPECT_NE(after.copy(editorPlace), running.copy(editorPlace)) << "the editor shows its new text";
    EXPECT_LT(blackShare(after, placeOf(grid)), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Oracle, OracleBrowseWindowTest, ::testing::Values(GridSystems::systems[5]),
                         GridSystems::nameOf);

// A MySQL connection node with a database: its SQL window works in that database, whether the
// node was logged in through the dialog or reconnected from a project.
class MySqlDatabaseWindowTest : public SqlWindowFixture {
protected:
    // The SQL window on the node runs a query that names no database; the grid's rows.
    QStringList Query(ATreeElement* root, const QString& statement) {
        frame->GetWorkBar()->SelectAndMakeCurrent(root->GetEntry());
        EXPECT_TRUE(frame->GetCommandRouter()->Execute(CommandId::SqlWindow));
        CSampleView* editor = activeEditor();
        if (editor == nullptr || editor->GetGridView() == nullptr) {
            ADD_FAILURE() << "no SQL window";
            return {};
        }
        int endLine = 0;
        int endChar = 0;
        editor->GetTextBuffer()->InsertText(editor, 0, 0, statement, endLine, endChar);
        editor->SetCursorPos(QPoint(0, 0));
        QSignalSpy finished(editor->GetGridView(), &CMyGridView::runFinished);
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
        EXPECT_TRUE(!finished.isEmpty() || finished.wait(20000));
        QStringList rows;
        ABrowseGridCtrl* grid = editor->GetGridView()->GetGrid();
        for (int row = 1; row < grid->GetRowCount(); ++row) {
            rows << grid->GetItemText(row, 1);
        }
        return rows;
    }
    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
};

TEST_F(MySqlDatabaseWindowTest, TheWindowOfANodeWithADatabaseWorksInIt) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const QString database = QStringLiteral("korvane_tmp_shop");
    const QString statement = QStringLiteral("SELECT DATABASE()");
    CWorkBar* bar = frame->GetWorkBar();
    whenModalOpens<ALoginMySqlDlg>([&](ALoginMySqlDlg* dialog) {
        dialog->SetFieldText(ALoginMySqlDlg::User, server.user);
        dialog->SetFieldText(ALoginMySqlDlg::Password, server.password);
        dialog->SetFieldText(ALoginMySqlDlg::Host, server.host);
        dialog->SetFieldText(ALoginMySqlDlg::Port, server.port);
        dialog->SetFieldText(ALoginMySqlDlg::Database, database);
        dialog->accept();
    });
    auto* fresh = new ATreeMySqlRoot();
    ASSERT_TRUE(bar->CreateAndRegister(fresh, bar->GetProjectRoot())) << qPrintable(output());
    EXPECT_EQ(Query(fresh, statement), QStringList{database}) << qPrintable(output());
    EXPECT_EQ(Query(fresh, QStringLiteral("SELECT COUNT(*) FROM `order`")).size(), 1) << qPrintable(output());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mysql.kvn"));
    bar->SetProjectFile(path);
    ASSERT_EQ(bar->SaveProject(), 1);
    for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList()) {
        delete open;
    }
    bar->DestroyRegisteredElements();
    qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
    frame->GetOutputBar()->GetOutputEdit()->clear();
    ASSERT_EQ(bar->OpenProject(path), 1);
    ASSERT_TRUE(StoredLogons::AllAnswered(*bar));
    ATreeElement* reopened = bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(0));
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->GetConnection(), nullptr) << qPrintable(output());
    EXPECT_EQ(Query(reopened, statement), QStringList{database}) << qPrintable(output());
    EXPECT_FALSE(output().contains(QStringLiteral("1046"))) << qPrintable(output());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// A MariaDB SQL window whose session, and the session its kills log in with, reach the server
// through a relay the test can hold: the kill that stops a streamed result comes late.
using MySqlStreamedResultTest = SqlWindowFixture;

// Closing a grid whose rows still stream, by the next statement or by closing the window, stops
// the query at the server without the window waiting for the kill's login; the next statement is
// not the one killed, and the window goes once the session, free again, says it holds no changes.
TEST_F(MySqlStreamedResultTest, ClosingAStreamedResultStopsItAtTheServerWhileTheWindowAnswers) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    CuttableProxy relay(server.host, server.port.toInt());
    ASSERT_NE(relay.Port(), 0);
    AMySqlConnection login;
    QString host = server.host, user = server.user, password = server.password;
    QString port = QString::number(relay.Port());
    ASSERT_FALSE(login.connect(&host, &user, &password, &port)) << qPrintable(login.GetError());
    AMySqlConnection watcher;
    QString directPort = server.port;
    ASSERT_FALSE(watcher.connect(&host, &user, &password, &directPort)) << qPrintable(watcher.GetError());
    // The process's own number tells its query from another test process's on the same server.
    const QString streamed = QStringLiteral("SELECT seq AS p%1 FROM `%2`.seq_1_to_50000000")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(server.database);
    const auto streaming = [&] {
        const CursorRun run = runStatement<AMySqlCursor>(
            &watcher,
            QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO = '%1'")
                .arg(streamed),
            1);
        return run.rows.value(0).value(0).trimmed();
    };
    const auto output = [this] { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); };
    const auto typeAndRun = [](CSampleView* editor, const QString& text) {
        editor->SelectAll();
        editor->DeleteCurrentSelection();
        int endLine = 0;
        int endChar = 0;
        editor->GetTextBuffer()->InsertText(editor, 0, 0, text, endLine, endChar);
        editor->SetCursorPos(QPoint(0, 0));
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    };
    const struct {
        const char* closing;
        bool closesWindow;
    } cases[] = {{"by the next statement", false}, {"by closing the window", true}};
    for (const auto& closing : cases) {
        SCOPED_TRACE(closing.closing);
        ScriptedNode* root = tree->add(QStringLiteral("connection"));
        root->SetType(ConnectionKinds::ofDbType(DbType::MySql)->rootElement);
        QString shown = QStringLiteral("tester");
        root->SetConnection(&login, &shown, nullptr, nullptr, nullptr, nullptr);
        tree->select({root});
        ASSERT_TRUE(frame->GetCommandRouter()->Execute(CommandId::SqlWindow));
        QPointer<AChildFrm> window = activeWindow();
        CSampleView* editor = activeEditor();
        ASSERT_NE(editor, nullptr);
        CMyGridView* grid = editor->GetGridView();
        ASSERT_NE(grid, nullptr);
        QSignalSpy finished(grid, &CMyGridView::runFinished);
        typeAndRun(editor, streamed + QLatin1Char('\n'));
        ASSERT_TRUE(finished.wait(20000)) << qPrintable(output());
        ASSERT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
        ASSERT_EQ(streaming(), u"1") << "the server still sends the rows";
        // The worker has read its blocks ahead and waits for the user's scroll.
        ASSERT_TRUE(QTest::qWaitFor([grid] { return !grid->GetResult()->IsRunning(); }, 20000));

        relay.Hold(true);
        TickWatch heartbeat;
        pump(20); // the heartbeat beats before the grid closes
        if (closing.closesWindow) {
            if (editor->GetDocument()->IsDocumentModified())
                boxes->answer(MessageBox::IdNo);
            // The window asks its session whether it holds changes once the stream has stopped.
            window->close();
        } else {
            finished.clear();
            typeAndRun(editor, QStringLiteral("SELECT 7\n"));
        }
        pump(300);
        // A window that waited for the kill would stand still as long as the relay holds it (the
        // whole pump); tearing the window down is its own work of some 20 ms, longer under load.
        EXPECT_LT(heartbeat.longestGapMs(), 250.0) << "the window waits for no kill";
        relay.Hold(false);
        if (closing.closesWindow) {
            EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull() || !window->isVisible(); }, 20000))
                << "the window goes once its session has answered";
        } else {
            ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000)) << qPrintable(output());
            EXPECT_EQ(finished.first().first().toBool(), true) << qPrintable(output());
            EXPECT_EQ(grid->GetGrid()->GetItemText(1, 1), u"7") << qPrintable(output());
        }
        QElapsedTimer clock;
        clock.start();
        while (streaming() != u"0" && clock.elapsed() < 10000)
            pump(20);
        EXPECT_EQ(streaming(), u"0") << "the query is gone from the server";
        if (window)
            window->close();
    }
}

// The object tree in the started program, whose probe notices an Escape pressed anywhere.
using TreeInTheProgramTest = SqlWindowFixture;

// An Escape pressed before a folder is opened (closing a menu, say) does not stop its listing.
TEST_F(TreeInTheProgramTest, AnEscapePressedBeforeAListingDoesNotStopIt) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    CWorkBar* bar = frame->GetWorkBar();
    const QString database = QStringLiteral("KorvaneTree");
    auto* root =
        new ATreePostgreSQLRoot(&server.host, &server.port, &server.user, &server.password, &database);
    ASSERT_TRUE(bar->CreateAndRegister(root, bar->GetProjectRoot()));
    ASSERT_TRUE(StoredLogons::Connected(*bar, root));
    const auto listing = [root] {
        TreeListingLane* lane = TreeListingLane::Find(root->GetConnection());
        return lane != nullptr && lane->Busy();
    };
    bar->SelectAndMakeCurrent(root->GetEntry());
    root->GetEntry()->setExpanded(true);
    // The folders come after the owner's id, from the connection's worker.
    ASSERT_TRUE(WaitFor([&] { return !listing(); }));
    ATreeElement* tables = nullptr;
    for (int i = 0; i < root->GetEntry()->childCount(); ++i) {
        if (root->GetEntry()->child(i)->text(0).startsWith(QStringLiteral("Tables"))) {
            tables = bar->FindElementByItem(root->GetEntry()->child(i));
        }
    }
    ASSERT_NE(tables, nullptr);
    QTest::keyClick(bar->GetTreeCtrl(), Qt::Key_Escape);
    tables->GetEntry()->setExpanded(true);
    ASSERT_TRUE(WaitFor([&] { return !listing(); }));
    EXPECT_NE(tables->GetAlreadyLoaded(), 0);
    EXPECT_EQ(tables->GetDummyElement(), nullptr) << "the listing was not cancelled";
    EXPECT_EQ(tables->GetEntry()->childCount(), 5);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

} // namespace
