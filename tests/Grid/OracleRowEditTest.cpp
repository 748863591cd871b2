/*
 * Checks how a single grid row is changed in Oracle, in three stages. The statement tests compare
 * generated SQL text and bind lists as plain values, with no connection. The writer tests pass
 * such statements to OracleRowWriter over a scripted client session, then compare its Result with
 * what that session logged. A last table-driven test covers the WHERE clause built from selected
 * grid cells. In the writer tests the script has to be set before Run, since it decides the row
 * count, returned rowid, error or wait that Run meets.
 */
#include "Grid/GeneratedWhereClause.h"
#include "Grid/OracleRowStatements.h"
#include "Grid/OracleRowWriter.h"
#include "Kernel/Oracle/OracleTest.h"
#include "Kernel/SqlLiteral.h"

#include <thread>

using FakeOracle::EventKind;
using testing::ElementsAre;
namespace S = OracleRowStatements;

namespace {

TEST(OracleRowStatementsTest, NamesAreQuotedAndTextValuesAndRowIdsAreBound) {
    struct Case {
        const char* table;
        // Column name, value text, and whether the column is numeric; a numeric value goes into
        // the SQL as typed instead of being bound.
        S::ColumnValue value;
        const char* sql; // empty: no statement
        QStringList binds;
    };
    // Placeholders are numbered by what is actually bound. A text value takes :1 and pushes the
    // rowid to :2, while a number such as -1.5e3 stands in the SQL itself and leaves :1 to the
    // rowid. Because numbers are not bound, text that is not entirely a number, even one with a
    // leading space or a decimal comma, must yield no statement.
    const Case cases[] = {
        {"SCOTT.EMP",
         {"ENAME", "O'Brien", false},
         R"(UPDATE "SCOTT"."EMP" SET "ENAME" = :1 WHERE ROWID = :2)",
         {"O'Brien", "AAAR1"}},
        {"SCOTT.EMP",
         {"SAL", "-1.5e3", true},
         R"(UPDATE "SCOTT"."EMP" SET "SAL" = -1.5e3 WHERE ROWID = :1)",
         {"AAAR1"}},
        {"SCOTT.EMP",
         {"SAL", "1500.", true},
         R"(UPDATE "SCOTT"."EMP" SET "SAL" = 1500. WHERE ROWID = :1)",
         {"AAAR1"}},
        {"SCOTT.EMP",
         {"SAL", ".5", true},
         R"(UPDATE "SCOTT"."EMP" SET "SAL" = .5 WHERE ROWID = :1)",
         {"AAAR1"}},
        // A column anyone may have named: it stays one name, and the statement one row's update.
        {"SCOTT.T",
         {"X = 0 --", "a", false},
         R"(UPDATE "SCOTT"."T" SET "X = 0 --" = :1 WHERE ROWID = :2)",
         {"a", "AAAR1"}},
        {"EMP",
         {"SAY \"HI\"", "1", false},
         R"(UPDATE "EMP" SET "SAY ""HI""" = :1 WHERE ROWID = :2)",
         {"1", "AAAR1"}},
        {"SCOTT.EMP", {"SAL", "12abc", true}, "", {}},
        {"SCOTT.EMP", {"SAL", "1,5", true}, "", {}},
        {"SCOTT.EMP", {"SAL", "", true}, "", {}},
        {"SCOTT.EMP", {"SAL", "1.2.3", true}, "", {}},
        {"SCOTT.EMP", {"SAL", "1e", true}, "", {}},
        {"SCOTT.EMP", {"SAL", " 1", true}, "", {}},
        {"SCOTT.EMP", {"SAL", "1; DROP TABLE X", true}, "", {}},
    };
    for (const Case& c : cases) {
        const std::optional<S::Statement> update = S::Update(QString::fromUtf8(c.table), c.value, "AAAR1");
        // An empty expected text marks a refused value, so the optional must be empty and there is
        // nothing further to compare.
        if (!*c.sql) {
            EXPECT_FALSE(update) << qPrintable(c.value.value);
            continue;
        }
        ASSERT_TRUE(update) << c.sql;
        EXPECT_EQ(update->sql, QString::fromUtf8(c.sql));
        EXPECT_EQ(update->binds, c.binds) << c.sql;
        EXPECT_FALSE(update->returnsRowid);
    }

    const S::Statement removal = S::Delete("SCOTT.EMP", "AAAR7");
    EXPECT_EQ(removal.sql, u"DELETE FROM \"SCOTT\".\"EMP\" WHERE ROWID = :1");
    EXPECT_EQ(removal.binds, QStringList{"AAAR7"});
}

TEST(OracleRowStatementsTest, AnInsertBindsItsTextsLeavesNumbersBareAndEmptyValuesNull) {
    const std::optional<S::Statement> insert =
        S::Insert("SCOTT.EMP", {{"ENAME", "Smith", false}, {"SAL", "1500", true}, {"COMM", "", true}});
    ASSERT_TRUE(insert);
    // Only the non-empty text uses an input placeholder: Smith is :1, 1500 is written bare and the
    // empty COMM becomes NULL, so the returned rowid lands in :2. That output placeholder has no
    // entry in binds; returnsRowid announces it instead.
    EXPECT_EQ(insert->sql,
              u"BEGIN INSERT INTO \"SCOTT\".\"EMP\" (\"ENAME\", \"SAL\", \"COMM\") VALUES (:1, 1500, "
              u"NULL) RETURNING rowid INTO :2;END;");
    EXPECT_EQ(insert->binds, QStringList{"Smith"});
    EXPECT_TRUE(insert->returnsRowid);

    const std::optional<S::Statement> texts =
        S::Insert("EMP", {{"ENAME", "", false}, {"JOB", "it's", false}});
    ASSERT_TRUE(texts);
    EXPECT_EQ(
        texts->sql,
        u"BEGIN INSERT INTO \"EMP\" (\"ENAME\", \"JOB\") VALUES (NULL, :1) RETURNING rowid INTO :2;END;");
    EXPECT_EQ(texts->binds, QStringList{"it's"});

    // One malformed number refuses the whole insert, even though the other column is valid.
    EXPECT_FALSE(S::Insert("SCOTT.EMP", {{"ENAME", "Smith", false}, {"SAL", "much", true}}));
}

TEST(OracleRowStatementsTest, TheTableOfAHiddenColumnAndTheValueAsTheOutputShowsIt) {
    // The last part is dropped and the remaining question mark becomes the dot between owner and
    // table; with ROWID alone no table is left.
    EXPECT_EQ(S::TableOfHiddenColumn("SCOTT?EMP?ROWID"), u"SCOTT.EMP");
    EXPECT_EQ(S::TableOfHiddenColumn("EMP?ROWID"), u"EMP");
    EXPECT_EQ(S::TableOfHiddenColumn("ROWID"), u"");
    EXPECT_EQ(S::QuotedTable("SCOTT.EMP"), u"\"SCOTT\".\"EMP\"");
    EXPECT_EQ(S::ShownValue("O'Brien", false), u"'O''Brien'");
    EXPECT_EQ(S::ShownValue("1500.5", true), u"1500.5");
}

// The writer is declared after the connection and so is destroyed before it.
class OracleRowWriterTest : public OracleTest {
protected:
    std::unique_ptr<AOracleConnection> connection = logOn();
    OracleRowWriter writer;
};

TEST_F(OracleRowWriterTest, TheStatementGoesWithItsBindsAndCountsTheRowsItChanged) {
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);
    const S::Statement update = *S::Update("SCOTT.EMP", {"ENAME", "O'Brien", false}, "AAAR1");
    const OracleRowWriter::Result written = writer.Run(connection.get(), update);

    EXPECT_TRUE(written.executed);
    EXPECT_EQ(written.rows, 1u);
    // The event is looked up by the exact SQL text, so this also proves the statement reached the
    // client unaltered.
    const FakeOracle::Event event = executedEvent(update.sql.toStdString());
    EXPECT_THAT(event.binds, ElementsAre("O'Brien", "AAAR1"));

    // Unscripted, the client reports no row processed.
    EXPECT_EQ(writer.Run(connection.get(), S::Delete("SCOTT.EMP", "AAAR2")).rows, 0u);
    EXPECT_EQ(connection->busyState().get(), BusyState::Free);
}

TEST_F(OracleRowWriterTest, AnInsertReadsTheNewRowIdFromItsLastPlaceholder) {
    // There is one entry per placeholder: nothing comes back for the input :1, and :2 returns the
    // new rowid.
    FakeOracle::everySession().onPattern("^BEGIN INSERT").outBinds({std::nullopt, "AAAR9"}).rowsProcessed(1);
    const S::Statement insert = *S::Insert("SCOTT.EMP", {{"ENAME", "Smith", false}, {"SAL", "1500", true}});
    const OracleRowWriter::Result written = writer.Run(connection.get(), insert);

    EXPECT_TRUE(written.executed);
    EXPECT_EQ(written.rowid, u"AAAR9");
    const FakeOracle::Event event = executedEvent(insert.sql.toStdString());
    ASSERT_EQ(event.binds.size(), 2u);
    EXPECT_EQ(event.binds[0], "Smith");
    // An indicator of -1 is OCI's mark for null: the output placeholder is sent without a value
    // and filled by the server.
    EXPECT_EQ(event.indicators.at(1), -1);
}

TEST_F(OracleRowWriterTest, AFailureKeepsTheServersText) {
    FakeOracle::everySession().onPattern("^UPDATE").error(
        12899, "value too large for column \"SCOTT\".\"EMP\".\"ENAME\"");
    const OracleRowWriter::Result written =
        writer.Run(connection.get(), *S::Update("SCOTT.EMP", {"ENAME", QString(40, u'x'), false}, "AAAR1"));

    EXPECT_FALSE(written.executed);
    EXPECT_EQ(written.rows, 0u);
    EXPECT_TRUE(written.errorText.startsWith(u"ORA-12899: value too large")) << qPrintable(written.errorText);
    // A failed statement must release the connection too, or it would stay busy for the next user.
    EXPECT_EQ(connection->busyState().get(), BusyState::Free);
}

TEST_F(OracleRowWriterTest, CancelBreaksTheStatementThatWaits) {
    FakeOracle::everySession().onPattern("^UPDATE").blockUntilBreak();
    // The worker thread fills this in, so it may be read only after join.
    OracleRowWriter::Result written;
    std::thread worker([&] {
        written = writer.Run(connection.get(), *S::Update("SCOTT.EMP", {"ENAME", "x", false}, "AAAR1"));
    });
    // The client logs the statement as it starts to wait.
    while (FakeOracle::executed(0).empty())
        std::this_thread::yield();
    // Cancelling earlier would stop the update before it was sent, which is a different path from
    // breaking a running call.
    writer.Cancel();
    worker.join();
    EXPECT_FALSE(written.executed);
    EXPECT_TRUE(written.errorText.startsWith(u"ORA-01013")) << qPrintable(written.errorText);
}

TEST_F(OracleRowWriterTest, ACancelBeforeTheStatementIsSentKeepsItAndTheNextOnesFromTheServer) {
    FakeOracle::everySession().onPattern("^UPDATE").rowsProcessed(1);
    const S::Statement update = *S::Update("SCOTT.EMP", {"ENAME", "x", false}, "AAAR1");
    writer.Cancel();
    // The second pass shows that a refused Run does not use up the cancel; it holds until
    // ClearCancel.
    for (int i = 0; i < 2; ++i) {
        const OracleRowWriter::Result written = writer.Run(connection.get(), update);
        EXPECT_FALSE(written.executed);
        EXPECT_TRUE(written.errorText.startsWith(u"ORA-01013")) << qPrintable(written.errorText);
    }
    // The session's log is empty, so the ORA-01013 text above came without the statement being
    // executed.
    EXPECT_TRUE(FakeOracle::executed(0).empty());
    EXPECT_EQ(connection->busyState().get(), BusyState::Free);

    writer.ClearCancel();
    EXPECT_EQ(writer.Run(connection.get(), update).rows, 1u);
    EXPECT_EQ(FakeOracle::executed(0).size(), 1u);
}

TEST(GeneratedWhereClauseTest, EachRowIsOneParenthesisAndTheStatementLosesItsWhere) {
    // Ends each generated line: a line break followed by the character 0x0E.
    const QString mark = QStringLiteral("\n\x0E");
    using Cells = std::vector<GeneratedWhereClause::Cell>;
    struct Case {
        QString statement;
        Cells cells;
        QString expected;
    };
    // Cells hold row, column, value and the numeric flag. They are expected from last to first:
    // row 4 opens with WHERE, then row 2 follows with OR, its SAL ahead of its ENAME, joined by
    // AND. The old condition on sal is gone, the statement is in upper case, and column names are
    // in lower case while values keep their case. An empty value becomes IS NULL.
    const Case cases[] = {
        {"select * from emp where sal > 1000",
         {{2, "ENAME", "KING", false}, {2, "SAL", "5000", true}, {4, "ENAME", "O'Brien", false}},
         "SELECT * FROM EMP  " + mark + "WHERE (ename = 'O''Brien')" + mark +
             "OR (sal = 5000 AND ename = 'KING')" + mark},
        {"select * from emp",
         {{1, "COMM", "", true}},
         "SELECT * FROM EMP" + mark + "WHERE (comm IS NULL )" + mark},
        // Lines of the statement become generated lines; a name holding WHERE is no clause.
        {"select nowhere\nfrom emp\n\x0E",
         {{1, "NOWHERE", "x", false}},
         "SELECT NOWHERE\n\x0E"
         "FROM EMP\n\x0E"
         "WHERE (nowhere = 'x')" +
             mark},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneratedWhereClause::Generate(c.statement, c.cells, SqlLiteral::quoted), c.expected)
            << qPrintable(c.statement);
}

} // namespace
