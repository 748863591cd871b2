#include "Kernel/SqlFromList.h"

#include "DBUtilities/AUtilText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* statement;
    QStringList tables;
    QStringList aliases;
};

TEST(SqlFromList, ReadsTheTablesAndAliasesOfTheFirstFromList) {
    const Case cases[] = {
        {"select * from emp e, dept d WHERE e.deptno = d.deptno", {"EMP", "DEPT"}, {"E", "D"}},
        {"SELECT * FROM t ORDER BY 1", {"T"}, {""}},
        {"select a from scott.emp", {"SCOTT.EMP"}, {""}},
        {"select a from\n  emp\n  ,dept", {"EMP", "DEPT"}, {"", ""}},
        {"select fromdate, 'from x' from t1 /* from t2 */ -- from t3\n where 1=1", {"T1"}, {""}},
        {"select (select max(x) from inner_t) from outer_t o", {"OUTER_T"}, {"O"}},
        {"select * from \"My Table\" m", {"\"My Table\""}, {"M"}},
        {"select * from emp e /* the staff */ , dept", {"EMP", "DEPT"}, {"E", ""}},
        {"select * from a join b on a.id = b.id", {"A"}, {""}},
        {"select * from emp group by deptno", {"EMP"}, {""}},
    };
    for (const Case& c : cases) {
        const SqlFromList::FromList list = SqlFromList::Read(QString::fromLatin1(c.statement));
        EXPECT_EQ(list.tables, c.tables) << c.statement;
        EXPECT_EQ(list.aliases, c.aliases) << c.statement;
    }
}

TEST(SqlFromList, NamesNoTableWithoutAFromKeyword) {
    for (const char* statement : {"select fromdate from", "select 'from x' as y", "select 1 -- from dual",
                                  "select x from (select 1 x from dual)", ""}) {
        QStringList tables{QStringLiteral("kept")};
        QStringList aliases{QStringLiteral("kept")};
        EXPECT_FALSE(AUtilText().ExtractTablesFromSQL(tables, aliases, QString::fromLatin1(statement)))
            << statement;
        EXPECT_EQ(tables, QStringList{QStringLiteral("kept")}) << statement;
        EXPECT_EQ(aliases, QStringList{QStringLiteral("kept")}) << statement;
    }
}

TEST(SqlFromList, FindsTheKeywordWhereItStands) {
    EXPECT_EQ(SqlFromList::Read(QStringLiteral("select fromdate from t")).fromPosition, 16);
    EXPECT_EQ(SqlFromList::Read(QStringLiteral("select 'from' x")).fromPosition, -1);
}

} // namespace

TEST(SqlFromList, SelectItemsNameTheTableTheyBelongTo) {
    struct Item {
        const char* qualifier;
        bool star;
        bool operator==(const SqlFromList::SelectItem& read) const {
            return read.qualifier == QString::fromUtf8(qualifier) && read.star == star;
        }
    };
    struct SelectCase {
        const char* statement;
        std::vector<Item> items;
    };
    const SelectCase cases[] = {
        {"select e.*, d.* from emp e, dept d", {{"E", true}, {"D", true}}},
        {"select * from emp", {{"", true}}},
        {"SELECT DISTINCT e.sal, EMP.ename x, d.dname AS n, job FROM emp e, dept d",
         {{"E", false}, {"EMP", false}, {"D", false}, {"", false}}},
        {"select scott.emp.sal, e.\"a.b\" from scott.emp e", {{"SCOTT.EMP", false}, {"E", false}}},
        // Expressions belong to no table.
        {"select e.sal + 1, count(*), nvl(e.comm, 0) c, 'x,y', -e.sal from emp e",
         {{"", false}, {"", false}, {"", false}, {"", false}, {"", false}}},
        {"update emp set sal = 1", {}},
    };
    for (const SelectCase& c : cases) {
        const std::vector<SqlFromList::SelectItem> read =
            SqlFromList::ReadSelectList(QString::fromUtf8(c.statement));
        ASSERT_EQ(read.size(), c.items.size()) << c.statement;
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_TRUE(c.items[i] == read[i])
                << c.statement << " item " << i << ": " << qPrintable(read[i].qualifier);
    }
}
