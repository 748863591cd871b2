/*
 * Checks how a query gets one hidden ROWID column per table of its FROM list, and how that list is
 * read. The fixture tests go through a cursor and a logged-on session, whose scripted answers
 * decide whether the rewritten query is accepted. The plain tests call the list reader and the
 * rewriter directly, without a connection, so they cover the text work alone.
 */
#include "Kernel/Oracle/RowidRewrite.h"

#include "OracleTest.h"

using testing::ElementsAre;

namespace {

// Preset for the table count: an update must leave it at -7, while select count(*) must overwrite
// it with 0, though both calls return 0.
constexpr int Untouched = -7;

class MakeUpdateableTest : public OracleTest {
protected:
    MakeUpdateableTest() : connection(logOn()) {
        // The server refuses a ROWID next to an aggregate.
        FakeOracle::everySession()
            .onPattern("ROWID.*count\\(\\*\\)")
            .error(937, "not a single-group group function");
        // A query with ROWID ahead of count(*) fits this pattern as well as the one above; the
        // count(*) case needs the 937 answer.
        FakeOracle::everySession().onPattern("ROWID").columns({{"ROWID", FakeOracle::Type::Rowid, 10}});
    }
    std::unique_ptr<AOracleConnection> connection;
};

TEST_F(MakeUpdateableTest, QueriesGetAHiddenRowidPerTableAndKeepTheirText) {
    struct Case {
        QString statement;
        QString expected;
        int tables;
        int result;
    };
    // Hidden columns go in front, last table first. The alias qualifies the column, but the label
    // is built from the table name with ? for the dot: scott.emp e gives E.ROWID as
    // "SCOTT?EMP?ROWID". A bare * becomes EMP.*, since Oracle takes no unqualified * beside other
    // columns.
    const Case cases[] = {
        {"select * from emp", R"(select EMP.ROWID  AS "EMP?ROWID", EMP.* from emp)", 1, 1},
        {"SELECT * FROM EMP", R"(SELECT EMP.ROWID  AS "EMP?ROWID", EMP.* FROM EMP)", 1, 1},
        {"select e.ename from scott.emp e where e.sal > 1000",
         R"(select E.ROWID  AS "SCOTT?EMP?ROWID", e.ename from scott.emp e where e.sal > 1000)", 1, 1},
        {"select * from emp, dept",
         R"(select DEPT.ROWID  AS "DEPT?ROWID", EMP.ROWID  AS "EMP?ROWID", EMP.*,DEPT.* from emp, dept)", 2,
         1},
        {"select * from emp e, dept d",
         R"(select D.ROWID  AS "DEPT?ROWID", E.ROWID  AS "EMP?ROWID", E.*,D.* from emp e, dept d)", 2, 1},
        {"select count(*) from emp", "select count(*) from emp", 0, 0},
        {"update emp set sal = 1", "update emp set sal = 1", Untouched, 0},
        // A literal keeps its case, so the rewritten query finds the same rows.
        {"select * from emp where ename = 'King'",
         R"(select EMP.ROWID  AS "EMP?ROWID", EMP.* from emp where ename = 'King')", 1, 1},
    };
    for (const Case& c : cases) {
        AOracleCursor cursor;
        QString statement = c.statement, result;
        int tables = Untouched;
        EXPECT_EQ(cursor.MakeSQLStatementUpdateable(connection.get(), &result, &statement, &tables), c.result)
            << qPrintable(c.statement);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(tables, c.tables) << qPrintable(c.statement);
    }
}

TEST_F(MakeUpdateableTest, TheTestRunOnlyDescribes) {
    AOracleCursor cursor;
    // FOR UPDATE locks rows when executed, so the trial must stop at describing the rewritten
    // text.
    QString statement = QStringLiteral("select * from emp for update"), result;
    int tables = 0;
    ASSERT_EQ(cursor.MakeSQLStatementUpdateable(connection.get(), &result, &statement, &tables), 1);

    EXPECT_TRUE(FakeOracle::executed(0).empty());
    EXPECT_THAT(FakeOracle::described(0), ElementsAre(result.toStdString()));
}

TEST(ExtractTablesFromSQL, ReadsTheFromListWithAliases) {
    struct Case {
        QString statement;
        QStringList tables;
        QStringList aliases;
    };
    // Names and aliases come out in upper case at matching indexes; a table without an alias has
    // an empty string there.
    const Case cases[] = {
        {"select a from emp e, dept", {"EMP", "DEPT"}, {"E", ""}},
        {"select * from scott.emp where x = 1", {"SCOTT.EMP"}, {""}},
        {"select * from\n  a  ,b order by 1", {"A", "B"}, {"", ""}},
        {"select * from a x where y", {"A"}, {"X"}},
    };
    for (const Case& c : cases) {
        QStringList tables, aliases;
        EXPECT_TRUE(RowidRewrite::ExtractTablesFromSQL(tables, aliases, c.statement))
            << qPrintable(c.statement);
        EXPECT_EQ(tables, c.tables);
        EXPECT_EQ(aliases, c.aliases);
    }
    // Without a FROM the call returns false and must leave the caller's table list as it was.
    QStringList tables{"KEPT"}, aliases{""};
    EXPECT_FALSE(RowidRewrite::ExtractTablesFromSQL(tables, aliases, QStringLiteral("select 1")));
    EXPECT_EQ(tables, QStringList{"KEPT"});
}

// Found by fuzzing: a FROM list of thousands of tables took seconds, each hidden column moving
// the whole statement again.
TEST(RowidRewrite, ALongFromListGetsEveryHiddenColumnLastTableFirst) {
    constexpr int Tables = 20000;
    QStringList names;
    for (int t = 0; t < Tables; ++t)
        names << QStringLiteral("t%1").arg(t);
    const RowidRewrite::Result result =
        RowidRewrite::rewrite(QStringLiteral("select * from ") + names.join(QStringLiteral(", ")));
    ASSERT_TRUE(result.rewritten);
    EXPECT_EQ(result.tables, Tables);
    EXPECT_TRUE(result.statement.startsWith(QStringLiteral(R"(select T19999.ROWID  AS "T19999?ROWID", )")));
    EXPECT_EQ(result.statement.count(QStringLiteral(".ROWID  AS ")), Tables);
    EXPECT_TRUE(result.statement.contains(QStringLiteral(R"(T0.ROWID  AS "T0?ROWID", T0.*,T1.*,)")));
}

} // namespace
