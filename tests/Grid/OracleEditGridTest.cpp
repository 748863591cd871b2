#include "Dialogs/Controls/APropertyListEdit.h"
#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Grid/AEditRecordsDlg.h"
#include "Grid/GridCommandIds.h"
#include "Grid/GridFixture.h"
#include "Grid/OracleGridFixture.h"
#include "support/Screens.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

using FakeOracle::EventKind;
namespace Type = FakeOracle::Type;
using testing::ElementsAre;

namespace {

const QColor LightRed(255, 174, 174);

// A statement and its binds as they reached the window's session.
struct Sent {
    std::string statement;
    std::vector<std::string> binds;
    bool operator==(const Sent&) const = default;
};
void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.statement << " [";
    for (const std::string& bind : sent.binds)
        *out << bind << ";";
    *out << "]";
}

// A result of SCOTT.EMP with ten rows: row n has the row id AAAEn, the name Nn and the salary n00.
class OracleEditGridTest : public OracleGridTest {
protected:
    OracleEditGridTest() {
        std::vector<FakeOracle::Row> rows;
        for (int n = 1; n <= 10; ++n)
            rows.push_back({"AAAE" + std::to_string(n), std::to_string(7000 + n), "N" + std::to_string(n),
                            std::to_string(n * 100), std::nullopt});
        FakeOracle::everySession()
            .onPattern("ROWID.*FROM scott\\.emp")
            .columns({{"SCOTT?EMP?ROWID", Type::Rowid, 18},
                      {"EMPNO", Type::Number, 4},
                      {"ENAME", Type::Varchar2, 10},
                      {"SAL", Type::Number, 7},
                      {"COMM", Type::Number, 7}})
            .rows(rows);
    }

    // Runs the statement in a new window; the writes are counted from then on.
    void open(const QString& statement = QStringLiteral("SELECT * FROM scott.emp")) {
        window.reset();
        window = std::make_unique<GridWindow>(login.get(), DbType::Oracle);
        m_session = FakeOracle::sessionCount() - 1;
        ASSERT_TRUE(window->run(statement));
        ASSERT_GT(window->grid()->GetRowCount(), 1);
        ASSERT_TRUE(window->grid()->IsEditable());
        forget();
        window->host.clear();
    }
    // What the session executed since the result was shown.
    std::vector<Sent> sent() const {
        std::vector<Sent> out;
        const std::vector<FakeOracle::Event> events = FakeOracle::log(m_session);
        for (std::size_t i = m_from; i < events.size(); ++i)
            if (events[i].kind == EventKind::Execute)
                out.push_back({events[i].statement, events[i].binds});
        return out;
    }
    void forget() { m_from = FakeOracle::log(m_session).size(); }

    ABrowseGridCtrl* grid() const { return window->grid(); }
    QModelIndex index(int row, int column) const { return grid()->Model()->index(row - 1, column); }
    // Types the text into the cell's in-place editor and ends the edit with Enter; the answer of
    // the update it sends is waited for unless told otherwise.
    void type(int row, int column, const QString& text, bool waitForAnswer = true) {
        const QModelIndex cell = index(row, column);
        grid()->setCurrentIndex(cell);
        static_cast<QAbstractItemView*>(grid())->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid()->indexWidget(cell));
        ASSERT_TRUE(editor) << "no editor on " << row << "," << column;
        EXPECT_EQ(grid()->GetEditFlag(), 1);
        editor->setText(text);
        // The grid ends the edit on its next round of events.
        QTest::keyClick(editor, Qt::Key_Return);
        QElapsedTimer clock;
        clock.start();
        while (grid()->GetEditFlag() != 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_EQ(grid()->GetEditFlag(), 0);
        if (waitForAnswer)
            answered();
    }
    // Waits until the statements the window sent for edited rows have answered.
    void answered() {
        QElapsedTimer clock;
        clock.start();
        while (window->view->IsWritingRows() && clock.elapsed() < 10000)
            pump(5);
        EXPECT_FALSE(window->view->IsWritingRows());
    }
    void select(const std::vector<std::pair<int, int>>& cells) {
        grid()->clearSelection();
        for (const auto& [row, column] : cells)
            grid()->selectionModel()->select(index(row, column), QItemSelectionModel::Select);
    }
    QString output() const { return window->host.text(); }

    std::unique_ptr<GridWindow> window;

private:
    int m_session = 1;
    std::size_t m_from = 0;
};

TEST_F(OracleEditGridTest, AnEditedCellIsWrittenByItsRowIdAndShowsWhatTheServerTook) {
    const std::string nameUpdate = R"(UPDATE "SCOTT"."EMP" SET "ENAME" = :1 WHERE ROWID = :2)";
    // The name updates answer in order: one row, no row (it went meanwhile), a value too long.
    FakeOracle::everySession().on(nameUpdate).rowsProcessed(1);
    FakeOracle::everySession().on(nameUpdate).rowsProcessed(0);
    FakeOracle::everySession().on(nameUpdate).error(12899, "value too large for column");
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open());
    const QString notChanged =
        QStringLiteral("Error during direct update Field %1 could not be changed to %2");
    struct Case {
        int column;
        QString typed;
        std::vector<Sent> expected;
        QString line; // in the output
        bool written;
    };
    const Case cases[] = {
        {2,
         "O'Brien",
         {{nameUpdate, {"O'Brien", "AAAE1"}}},
         "Field ENAME has been updated to 'O''Brien'",
         true},
        {3,
         "-1.5e3",
         {{R"(UPDATE "SCOTT"."EMP" SET "SAL" = -1.5e3 WHERE ROWID = :1)", {"AAAE2"}}},
         "Field SAL has been updated to -1.5e3",
         true},
        {3, "12abc", {}, notChanged.arg("SAL", "12abc"), false},
        {3, "1,5", {}, notChanged.arg("SAL", "1,5"), false},
        {3, "", {}, notChanged.arg("SAL", ""), false},
        {2,
         "x",
         {{nameUpdate, {"x", "AAAE6"}}},
         "0 row(s) changed\n" + notChanged.arg("ENAME", "'x'"),
         false},
        {2,
         "far too long",
         {{nameUpdate, {"far too long", "AAAE7"}}},
         "ORA-12899: value too large for column\n" + notChanged.arg("ENAME", "'far too long'"),
         false},
    };
    int row = 0;
    for (const Case& c : cases) {
        ++row;
        forget();
        window->host.clear();
        const QString before = grid()->GetItemText(row, c.column);
        type(row, c.column, c.typed);

        EXPECT_EQ(sent(), c.expected) << qPrintable(c.typed);
        EXPECT_TRUE(output().contains(c.line)) << qPrintable(output());
        EXPECT_EQ(grid()->GetItemText(row, c.column), c.written ? c.typed : before) << qPrintable(c.typed);
        const GridCellState* state = grid()->Model()->CellStateIf(row - 1, c.column);
        EXPECT_EQ(state && state->background == LightRed, c.written) << qPrintable(c.typed);
    }
}

TEST_F(OracleEditGridTest, TheSameTextAgainWritesNothingAndTheDeleteKeyDeletesNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    type(2, 2, QStringLiteral("N2"));
    grid()->setCurrentIndex(index(3, 2));
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(grid()->GetItemText(3, 2), u"N3");
    EXPECT_EQ(grid()->GetRowCount(), 11);
}

TEST_F(OracleEditGridTest, AColumnOfAnyNameStaysOneName) {
    FakeOracle::everySession()
        .onPattern("ROWID.*FROM scott\\.t")
        .columns({{"SCOTT?T?ROWID", Type::Rowid, 18}, {"X = 0 --", Type::Varchar2, 10}})
        .rows({{"AAAT1", "old"}});
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("SELECT * FROM scott.t")));
    type(1, 1, QStringLiteral("a"));
    EXPECT_THAT(sent(), ElementsAre(Sent{R"(UPDATE "SCOTT"."T" SET "X = 0 --" = :1 WHERE ROWID = :2)",
                                         {"a", "AAAT1"}}));
}

TEST_F(OracleEditGridTest, RowsKeepTheirRowIdsThroughSortAndDelete) {
    FakeOracle::everySession().onPattern("^UPDATE|^DELETE").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open());
    // Descending by salary: row 1 shows the tenth employee.
    grid()->SortIntItems(3, 0);
    ASSERT_EQ(grid()->GetItemText(1, 2), u"N10");
    type(1, 2, QStringLiteral("TEN"));
    EXPECT_EQ(sent().back().binds, (std::vector<std::string>{"TEN", "AAAE10"}));

    boxes.answer(MessageBox::IdYes);
    select({{2, 1}});
    window->view->OnCommand(GridCommand::DeleteRecords);
    answered();
    EXPECT_EQ(sent().back(), (Sent{R"(DELETE FROM "SCOTT"."EMP" WHERE ROWID = :1)", {"AAAE9"}}));
    ASSERT_EQ(grid()->GetItemText(2, 2), u"N8");
    type(2, 2, QStringLiteral("EIGHT"));
    EXPECT_EQ(sent().back().binds, (std::vector<std::string>{"EIGHT", "AAAE8"}));
}

TEST_F(OracleEditGridTest, DeleteRecordsDeletesEachSelectedRowOnceFromTheHighestDown) {
    FakeOracle::everySession().onPattern("^DELETE").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string removal = R"(DELETE FROM "SCOTT"."EMP" WHERE ROWID = :1)";

    boxes.answer(MessageBox::IdYes);
    select({{3, 1}, {7, 2}, {10, 3}});
    window->view->OnCommand(GridCommand::DeleteRecords);
    answered();
    EXPECT_THAT(boxes.texts(), ElementsAre("Are you sure, you want to delete all the selected records ?"));
    EXPECT_THAT(sent(),
                ElementsAre(Sent{removal, {"AAAE10"}}, Sent{removal, {"AAAE7"}}, Sent{removal, {"AAAE3"}}));
    EXPECT_TRUE(output().contains(u"3 record(s) deleted")) << qPrintable(output());
    EXPECT_EQ(window->column(2), (QStringList{"N1", "N2", "N4", "N5", "N6", "N8", "N9"}));

    forget();
    boxes.clear();
    boxes.answer(MessageBox::IdYes);
    select({{1, 1}, {1, 2}, {1, 3}});
    window->view->OnCommand(GridCommand::DeleteRecords);
    answered();
    EXPECT_THAT(boxes.texts(), ElementsAre("Are you sure, you want to delete all the selected records ?"));
    EXPECT_THAT(sent(), ElementsAre(Sent{removal, {"AAAE1"}}));

    forget();
    boxes.clear();
    boxes.answer(MessageBox::IdNo);
    select({{1, 2}});
    window->view->OnCommand(GridCommand::DeleteRecords);
    answered();
    EXPECT_THAT(boxes.texts(), ElementsAre("Are you sure, you want to delete the selected record ?"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(OracleEditGridTest, ADeleteThatChangedNoRowKeepsItsRowAndIsNotCounted) {
    const std::string removal = R"(DELETE FROM "SCOTT"."EMP" WHERE ROWID = :1)";
    // In order: the tenth employee's row, the seventh's (gone meanwhile), the third's.
    FakeOracle::everySession().on(removal).rowsProcessed(1);
    FakeOracle::everySession().on(removal).rowsProcessed(0);
    FakeOracle::everySession().on(removal).rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open());
    boxes.answer(MessageBox::IdYes);
    select({{3, 1}, {7, 1}, {10, 1}});
    window->view->OnCommand(GridCommand::DeleteRecords);
    answered();
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_TRUE(output().contains(u"2 record(s) deleted")) << qPrintable(output());
    EXPECT_EQ(window->column(2), (QStringList{"N1", "N2", "N4", "N5", "N6", "N7", "N8", "N9"}));
}

TEST_F(OracleEditGridTest, APastedBlockFillsTheCellsFromTheFocusCellAndRestoresOnlyTheFailedOne) {
    const std::string update = R"(UPDATE "SCOTT"."EMP" SET "ENAME" = :1 WHERE ROWID = :2)";
    FakeOracle::everySession().on(update).rowsProcessed(1);
    FakeOracle::everySession().on(update).error(12899, "value too large for column");
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open());
    // Token by token: (5,2) (5,3) (5,4)=comm, then (6,2) failing, (6,3); the fifth column is none.
    QApplication::clipboard()->setText(QStringLiteral("a\t1,2\t3\t4\nb\t5\n"));
    grid()->setCurrentIndex(index(5, 2));
    window->view->OnCommand(GridCommand::Paste);
    answered();

    const auto names = [](const std::vector<Sent>& all) {
        std::vector<std::string> texts;
        for (const Sent& s : all)
            texts.push_back(s.statement.substr(0, s.statement.find(" = ")) + " " + s.binds.back());
        return texts;
    };
    EXPECT_THAT(names(sent()), ElementsAre(R"(UPDATE "SCOTT"."EMP" SET "ENAME" AAAE5)",
                                           R"(UPDATE "SCOTT"."EMP" SET "SAL" AAAE5)",
                                           R"(UPDATE "SCOTT"."EMP" SET "COMM" AAAE5)",
                                           R"(UPDATE "SCOTT"."EMP" SET "ENAME" AAAE6)",
                                           R"(UPDATE "SCOTT"."EMP" SET "SAL" AAAE6)"));
    EXPECT_EQ(grid()->GetItemText(5, 2), u"a");
    EXPECT_EQ(grid()->GetItemText(5, 3), u"1");
    EXPECT_EQ(grid()->GetItemText(5, 4), u"2");
    EXPECT_EQ(grid()->GetItemText(6, 2), u"N6");
    EXPECT_EQ(grid()->GetItemText(6, 3), u"5");
}

TEST_F(OracleEditGridTest, GenerateSqlPastesTheSelectedCellsAsAWhereClause) {
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("SELECT * FROM scott.emp WHERE sal > 0")));
    select({{2, 2}, {2, 3}, {4, 4}});
    window->view->OnCommand(GridCommand::GenerateSql);
    answered();
    ASSERT_EQ(window->editor.pasted.size(), 1);
    EXPECT_EQ(window->editor.pasted.first(),
              QStringLiteral("SELECT * FROM SCOTT.EMP  \n\x0EWHERE (comm IS NULL )\n\x0EOR (sal = 200 AND "
                             "ename = 'N2')\n\x0E"));

    window->editor.pasted.clear();
    grid()->clearSelection();
    window->view->OnCommand(GridCommand::GenerateSql);
    EXPECT_THAT(boxes.texts(),
                ElementsAre("Please select the fields in the grid you want to put into the where clause."));
    // 26 rows of four columns.
    std::vector<FakeOracle::Row> rows(26, FakeOracle::Row{"AAAB", "1", "B", "1", "1"});
    FakeOracle::everySession()
        .onPattern("ROWID.*FROM scott\\.big")
        .columns({{"SCOTT?BIG?ROWID", Type::Rowid, 18},
                  {"A", Type::Number, 4},
                  {"B", Type::Varchar2, 10},
                  {"C", Type::Number, 7},
                  {"D", Type::Number, 7}})
        .rows(rows);
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("SELECT * FROM scott.big")));
    grid()->selectAll();
    window->view->OnCommand(GridCommand::GenerateSql);
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.texts().back().startsWith(u"There are too many cells selected."));
    EXPECT_TRUE(window->editor.pasted.isEmpty());
}

TEST_F(OracleEditGridTest, AWaitingUpdateLeavesTheWindowAnsweringAndBreakEndsIt) {
    FakeOracle::everySession().onPattern("^UPDATE").blockUntilBreak();
    ASSERT_NO_FATAL_FAILURE(open());
    const QStringList names = window->column(2);
    // A click on the header of ENAME, which sorts the names as texts: N1, N10, N2, ...
    const auto clickNameHeader = [this] {
        QHeaderView* header = grid()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    };
    TickWatch watch;
    type(3, 2, QStringLiteral("waits"), false);
    ASSERT_TRUE(window->view->IsWritingRows());
    pump(200);
    EXPECT_TRUE(window->host.breakOn);
    for (int command :
         {GridCommand::Browse, GridCommand::EditRecord, GridCommand::Paste, GridCommand::Commit}) {
        CommandState state;
        window->view->OnUpdateCommand(command, state);
        EXPECT_FALSE(state.enabled) << "not given twice: " << command;
    }
    static_cast<QAbstractItemView*>(grid())->edit(index(4, 2));
    EXPECT_EQ(grid()->indexWidget(index(4, 2)), nullptr) << "no other cell is edited meanwhile";
    EXPECT_TRUE(watch.answered());
    // The rows stay where they are while the answer for one of them is awaited.
    const QStringList waiting = window->column(2);
    clickNameHeader();
    EXPECT_EQ(window->column(2), waiting);
    window->view->OnCommand(GridCommand::Break);
    answered();
    EXPECT_FALSE(window->host.breakOn);
    EXPECT_TRUE(output().contains(u"ORA-01013")) << qPrintable(output());
    EXPECT_EQ(window->column(2), names);

    clickNameHeader();
    EXPECT_EQ(window->column(2).mid(0, 3), (QStringList{"N1", "N10", "N2"})) << "the header sorts again";
}

TEST_F(OracleEditGridTest, InsertAndDeleteAreOfferedOnlyForOneTable) {
    FakeOracle::everySession()
        .onPattern("ROWID.*FROM emp e, dept d")
        .columns({{"DEPT?ROWID", Type::Rowid, 18},
                  {"EMP?ROWID", Type::Rowid, 18},
                  {"ENAME", Type::Varchar2, 10},
                  {"DNAME", Type::Varchar2, 14}})
        .rows({{"AAAD1", "AAAE1", "KING", "ACCOUNTING"}});
    FakeOracle::everySession().onPattern("^UPDATE \"DEPT\"").error(904, "\"ENAME\": invalid identifier");
    FakeOracle::everySession().onPattern("^UPDATE \"EMP\"").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("SELECT ename, dname FROM emp e, dept d")));
    select({{1, 1}});
    for (int command : {GridCommand::InsertRecord, GridCommand::DeleteRecords}) {
        CommandState state;
        window->view->OnUpdateCommand(command, state);
        EXPECT_FALSE(state.enabled) << command;
    }
    // An unqualified column is tried table by table, the last of the FROM list first.
    type(1, 1, QStringLiteral("QUEEN"));
    EXPECT_THAT(sent(),
                ElementsAre(Sent{R"(UPDATE "DEPT" SET "ENAME" = :1 WHERE ROWID = :2)", {"QUEEN", "AAAD1"}},
                            Sent{R"(UPDATE "EMP" SET "ENAME" = :1 WHERE ROWID = :2)", {"QUEEN", "AAAE1"}}));
    EXPECT_EQ(grid()->GetItemText(1, 1), u"QUEEN");
}

TEST_F(OracleEditGridTest, OnAJoinAColumnIsWrittenToTheTableItsSelectItemNames) {
    FakeOracle::everySession()
        .onPattern("ROWID.*E\\.\\*,D\\.\\* FROM emp e, dept d")
        .columns({{"DEPT?ROWID", Type::Rowid, 18},
                  {"EMP?ROWID", Type::Rowid, 18},
                  {"EMPNO", Type::Number, 4},
                  {"ENAME", Type::Varchar2, 10},
                  {"DEPTNO", Type::Number, 2},
                  {"DEPTNO", Type::Number, 2},
                  {"DNAME", Type::Varchar2, 14}})
        .rows({{"AAAD1", "AAAE1", "7839", "KING", "10", "10", "ACCOUNTING"}});
    FakeOracle::everySession()
        .on(R"(SELECT * FROM "EMP")")
        .columns({{"EMPNO", Type::Number, 4}, {"ENAME", Type::Varchar2, 10}, {"DEPTNO", Type::Number, 2}});
    FakeOracle::everySession()
        .on(R"(SELECT * FROM "DEPT")")
        .columns({{"DEPTNO", Type::Number, 2}, {"DNAME", Type::Varchar2, 14}});
    FakeOracle::everySession()
        .onPattern("ROWID.*FROM emp e, dept d WHERE")
        .columns({{"DEPT?ROWID", Type::Rowid, 18},
                  {"EMP?ROWID", Type::Rowid, 18},
                  {"ENAME", Type::Varchar2, 10},
                  {"DNAME", Type::Varchar2, 14}})
        .rows({{"AAAD1", "AAAE1", "KING", "ACCOUNTING"}});
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);

    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("SELECT * FROM emp e, dept d")));
    ASSERT_EQ(grid()->GetColumnCount(), 6);
    type(1, 4, QStringLiteral("20"));
    type(1, 3, QStringLiteral("30"));
    EXPECT_THAT(sent(), ElementsAre(Sent{R"(UPDATE "DEPT" SET "DEPTNO" = 20 WHERE ROWID = :1)", {"AAAD1"}},
                                    Sent{R"(UPDATE "EMP" SET "DEPTNO" = 30 WHERE ROWID = :1)", {"AAAE1"}}));

    ASSERT_NO_FATAL_FAILURE(
        open(QStringLiteral("SELECT e.ename, d.dname FROM emp e, dept d WHERE e.deptno = d.deptno")));
    type(1, 1, QStringLiteral("QUEEN"));
    EXPECT_THAT(sent(),
                ElementsAre(Sent{R"(UPDATE "EMP" SET "ENAME" = :1 WHERE ROWID = :2)", {"QUEEN", "AAAE1"}}));
}

TEST_F(OracleEditGridTest, TheRecordDialogInsertsANewLastRowThatCanBeEditedAtOnce) {
    const std::string insert =
        "BEGIN INSERT INTO \"SCOTT\".\"EMP\" (\"EMPNO\", \"ENAME\", \"SAL\", \"COMM\") "
        "VALUES (7999, :1, 1500, NULL) RETURNING rowid INTO :2;END;";
    FakeOracle::everySession().on(insert).error(1, "unique constraint (SCOTT.PK_EMP) violated");
    FakeOracle::everySession().on(insert).outBinds({std::nullopt, "AAAE99"}).rowsProcessed(1);
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open());

    AEditRecordsDlg dialog(window->view.get());
    dialog.SetGridView(window->view.get());
    dialog.SetInsertMode(1);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Insert new record");
    ASSERT_EQ(dialog.GetRowCount(), 4);
    const QStringList values{"7999", "Smith", "1500", ""};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialog.PropertyList()->PropertyItem(i)->Value(), u"");
        dialog.PropertyList()->PropertyItem(i)->SetValue(values[i]);
    }
    dialog.OnOK();
    answered();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(grid()->GetRowCount(), 11);
    EXPECT_TRUE(
        output().contains(u"Error during direct insert into  SCOTT.EMP\nORA-00001: unique constraint"))
        << qPrintable(output());

    dialog.OnOK();
    answered();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(grid()->GetRowCount(), 12);
    EXPECT_EQ(grid()->GetItemText(11, 0), u"11");
    EXPECT_EQ(grid()->GetItemText(11, 2), u"Smith");
    EXPECT_TRUE(output().contains(u"Record has been inserted into SCOTT.EMP"));
    EXPECT_EQ(sent().back().binds.at(0), "Smith");

    type(11, 2, QStringLiteral("Smyth"));
    EXPECT_EQ(sent().back().binds, (std::vector<std::string>{"Smyth", "AAAE99"}));
}

TEST_F(OracleEditGridTest, AWaitingInsertKeepsTheDialogAndEscapeBreaksItAtTheServer) {
    FakeOracle::everySession().onPattern("^BEGIN INSERT").blockUntilBreak();
    ASSERT_NO_FATAL_FAILURE(open());
    AEditRecordsDlg dialog(window->view.get());
    dialog.SetGridView(window->view.get());
    dialog.SetInsertMode(1);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QStringList values{"7999", "Smith", "1500", ""};
    for (int i = 0; i < 4; ++i)
        dialog.PropertyList()->PropertyItem(i)->SetValue(values[i]);
    dialog.OnOK();
    ASSERT_TRUE(window->view->IsWritingRows());
    EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "OK is not given twice";
    // Escape while the server holds it.
    const int session = FakeOracle::sessionCount() - 1;
    QElapsedTimer clock;
    clock.start();
    const auto sent = [session] {
        const std::vector<std::string> executed = FakeOracle::executed(session);
        return !executed.empty() && executed.back().rfind("BEGIN INSERT", 0) == 0;
    };
    while (!sent() && clock.elapsed() < 5000)
        pump(5);
    ASSERT_TRUE(sent());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    answered();
    EXPECT_TRUE(dialog.isVisible()) << "the values stay to be corrected";
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    const std::vector<FakeOracle::Event> events = FakeOracle::log(session);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const FakeOracle::Event& event) { return event.kind == EventKind::Break; }));
    EXPECT_TRUE(output().contains(u"Error during direct insert into  SCOTT.EMP\nORA-01013"))
        << qPrintable(output());
    EXPECT_EQ(grid()->GetRowCount(), 11);
}

TEST_F(OracleEditGridTest, TheRecordDialogRingsWithTabAndWritesTheChangedFields) {
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open());
    select({{3, 2}});
    AEditRecordsDlg dialog(window->view.get());
    dialog.SetGridView(window->view.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CPropertyList* list = dialog.PropertyList();
    ASSERT_EQ(dialog.GetRowCount(), 4);
    EXPECT_EQ(list->PropertyItem(1)->Name(), u"ENAME");
    EXPECT_EQ(list->PropertyItem(1)->Value(), u"N3");

    const auto tab = [&](bool back) {
        QWidget* focus = dialog.focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
    };
    EXPECT_EQ(list->currentRow(), 0);
    for (int row = 1; row < 4; ++row) {
        tab(false);
        EXPECT_EQ(list->currentRow(), row);
        EXPECT_EQ(dialog.focusWidget(), list->Edit());
    }
    tab(false);
    EXPECT_EQ(dialog.focusWidget(), dialog.OkButton());
    tab(false);
    EXPECT_EQ(dialog.focusWidget(), dialog.CancelButton());
    tab(false);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(dialog.focusWidget(), list->Edit());
    tab(true);
    EXPECT_EQ(dialog.focusWidget(), dialog.CancelButton());
    tab(true);
    EXPECT_EQ(dialog.focusWidget(), dialog.OkButton());
    tab(true);
    EXPECT_EQ(list->currentRow(), 3);

    // Typed into the open editor, kept when the focus leaves the list.
    tab(true);
    tab(true);
    ASSERT_EQ(list->currentRow(), 1);
    list->Edit()->setText(QStringLiteral("THREE"));
    tab(false);
    list->Edit()->setText(QStringLiteral("333"));
    grabToPng(&dialog, QStringLiteral("record-dialog"));
    dialog.OnOK();
    answered();

    EXPECT_THAT(
        sent(),
        ElementsAre(Sent{R"(UPDATE "SCOTT"."EMP" SET "ENAME" = :1 WHERE ROWID = :2)", {"THREE", "AAAE3"}},
                    Sent{R"(UPDATE "SCOTT"."EMP" SET "SAL" = 333 WHERE ROWID = :1)", {"AAAE3"}}));
    EXPECT_EQ(grid()->GetItemText(3, 3), u"333");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OracleEditGridTest, TheGridInEditModeLooksRight) {
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);
    ASSERT_NO_FATAL_FAILURE(open());
    type(2, 2, QStringLiteral("CHANGED"));
    const QModelIndex cell = index(4, 2);
    grid()->setCurrentIndex(cell);
    static_cast<QAbstractItemView*>(grid())->edit(cell);
    grabToPng(window->view.get(), QStringLiteral("oracle-grid-editing"));
    EXPECT_EQ(grid()->GetEditFlag(), 1);
    CommandState commit;
    window->view->OnUpdateCommand(GridCommand::Commit, commit);
    EXPECT_FALSE(commit.enabled);
}

} // namespace
