#include "DBUtilities/OracleSessionStatements.h"

#include "DBUtilities/OracleBoundQuery.h"
#include "Kernel/Oracle/OracleTest.h"

namespace {

using namespace FakeOracle;
namespace S = OracleSessionStatements;

struct CategoryCase {
    const char* category;
    const char* code;
};

// Each category selects its class code, written into both DECODE operands; "Other" and "All"
// share 256 and differ only by the name bound to the two name placeholders.
const CategoryCase categoryCases[] = {
    {"User", "1"},
    {"Redo", "2"},
    {"Enqueue", "4"},
    {"Cache", "8"},
    {"Operating System", "16"},
    {"Parallel Server", "32"},
    {"SQL", "64"},
    {"Other", "256"},
    {"All", "256"},
};

TEST(OracleSessionStatementsTest, AStatisticCategoryGivesItsClassCodeInTheTextAndItsNameAsTwoBinds) {
    ASSERT_EQ(S::StatisticClasses().size(), std::size(categoryCases));
    for (std::size_t i = 0; i < std::size(categoryCases); ++i) {
        const CategoryCase& c = categoryCases[i];
        EXPECT_STREQ(S::StatisticClasses()[i].name, c.category) << "the box's order";
        const auto statement = S::Statistics(QStringLiteral("12"), QString::fromLatin1(c.category));
        ASSERT_TRUE(statement.has_value()) << c.category;
        EXPECT_TRUE(
            statement->text.contains(QStringLiteral("class = DECODE(%1, 256, class, %1)").arg(c.code)))
            << c.category;
        EXPECT_EQ(statement->binds, (QStringList{"12", c.category, c.category}));
        EXPECT_TRUE(statement->text.contains(QStringLiteral("s.sid = :1 and")));
        EXPECT_TRUE(statement->text.contains(QStringLiteral("DECODE(:2, 'All'")));
        EXPECT_TRUE(statement->text.contains(QStringLiteral(":3) ORDER BY s.statistic#")));
    }
    EXPECT_FALSE(S::Statistics(QStringLiteral("12"), QStringLiteral("user")).has_value()) << "exact names";
}

TEST(OracleSessionStatementsTest, ServerNumbersThatAreNotDecimalSendNoLockStatement) {
    for (const char* bad : {"", "12 OR 1=1", "-1", "1.5", " 7", "7)"}) {
        const QString value = QString::fromLatin1(bad);
        EXPECT_FALSE(S::WaiterDetail(value).has_value()) << bad;
        EXPECT_FALSE(S::ObjectData(value).has_value()) << bad;
        EXPECT_FALSE(S::Waiters(QStringLiteral("65539"), value).has_value()) << bad;
        EXPECT_FALSE(S::Waiters(value, QStringLiteral("1217")).has_value()) << bad;
    }
    const auto waiters = S::Waiters(QStringLiteral("65539"), QStringLiteral("1217"));
    ASSERT_TRUE(waiters.has_value());
    EXPECT_EQ(waiters->text,
              QStringLiteral("SELECT  l.sid FROM    v$lock l WHERE   id1 = :1 AND     id2 = :2 "
                             "AND     l.request <> 0"));
    EXPECT_EQ(waiters->binds, (QStringList{"65539", "1217"}));
    EXPECT_EQ(S::ObjectData(QStringLiteral("73181"))->binds, QStringList{"73181"});
    // The lock list and a waiter's requests share their columns, join and order: a lock's object
    // is its table's number for a TM lock only, so that each lock is one row.
    const QString locks = S::LockList();
    const QString waiter = S::WaiterDetail(QStringLiteral("23"))->text;
    EXPECT_TRUE(
        locks.contains(QStringLiteral("DECODE(l.type, 'TM', l.id1) as object_id FROM    v$lock l, "
                                      "v$session s WHERE   l.sid = s.sid ORDER BY id1, id2, lmode desc")));
    EXPECT_TRUE(
        waiter.contains(QStringLiteral("WHERE   l.sid = s.sid AND     l.sid = :1 AND     DECODE(l.request")));
    EXPECT_TRUE(waiter.endsWith(QStringLiteral("<> 'None' ORDER BY id1, id2, lmode desc")));
    EXPECT_EQ(locks.left(locks.indexOf(u'W')), waiter.left(waiter.indexOf(u'W')));
}

TEST(OracleSessionStatementsTest, TheSheetsNamesFollowTheGeneralQuerysColumns) {
    const QStringList names = S::GeneralRowNames();
    ASSERT_EQ(names.size(), 44);
    EXPECT_EQ(names.first(), QStringLiteral("SADDR"));
    // The row of column pdml_status keeps the name the sheet has always shown.
    EXPECT_EQ(names.at(42), QStringLiteral("PDBM_STATUS"));
    EXPECT_EQ(names.last(), QStringLiteral("PDDL_STATUS"));
    const QString text = S::General(QStringLiteral("12")).text;
    EXPECT_TRUE(
        text.contains(QStringLiteral("pdml_status,        pddl_status FROM   v$session WHERE  sid = :1")));
}

class OracleBoundQueryTest : public OracleTest {
protected:
    OracleBoundQueryTest() : connection(logOn()) {}
    std::unique_ptr<AOracleConnection> connection;
};

TEST_F(OracleBoundQueryTest, TheSessionNumberReachesTheServerOnlyAsABoundValue) {
    const BoundStatement statement = S::CurrentCursorHash(QStringLiteral("12"));
    everySession()
        .on(statement.text.toStdString())
        .columns({{"SQL_HASH_VALUE", Type::Number}})
        .rows({{"4711"}});
    const OracleBoundQuery::Rows rows = OracleBoundQuery::Run(connection.get(), statement, 1);
    EXPECT_TRUE(rows.described);
    EXPECT_TRUE(rows.executed);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0], QStringList{"4711"});
    const Event event = executedEvent("SELECT sql_hash_value FROM   v$session WHERE  sid = :1");
    EXPECT_EQ(event.binds, std::vector<std::string>{"12"});
}

TEST_F(OracleBoundQueryTest, ValuesAreTrimmedAndANullStaysNullBelowAnEqualEmptyText) {
    const std::string query = "SELECT username, machine FROM sys.v_$session";
    everySession()
        .on(query)
        .columns({{"USERNAME"}, {"MACHINE"}})
        .rows({{"SCOTT ", "pc1"},
               {"SCOTT", std::nullopt},
               {" SCOTT", "  "},
               {"HR", std::nullopt},
               {"HR", "pc1"}});
    const BoundStatement statement{QString::fromStdString(query), {}};
    const std::vector<QStringList> texts{
        {"SCOTT", "pc1"}, {"SCOTT", ""}, {"SCOTT", ""}, {"HR", ""}, {"HR", "pc1"}};
    // The rows as collected and as handed to a reader one by one, in place.
    std::vector<QStringList> handed;
    OracleBoundQuery::Run(connection.get(), statement, 2, [&handed](OracleBoundQuery::Values row) {
        handed.emplace_back(row.begin(), row.end());
    });
    for (const std::vector<QStringList>& rows :
         {OracleBoundQuery::Run(connection.get(), statement, 2).rows, handed}) {
        EXPECT_EQ(rows, texts);
        ASSERT_EQ(rows.size(), 5u);
        // NULL reads as a null text, a blank value as an empty one, whatever the row above holds.
        EXPECT_TRUE(rows[1][1].isNull());
        EXPECT_FALSE(rows[2][1].isNull());
        EXPECT_TRUE(rows[3][1].isNull());
    }
}

TEST_F(OracleBoundQueryTest, ARowLimitStopsTheReadingAndAFailedDescribeSendsNoExecute) {
    std::vector<Row> many;
    for (int i = 0; i < 1001; ++i)
        many.push_back({"statistic " + std::to_string(i), std::to_string(i)});
    const auto statistics = S::Statistics(QStringLiteral("12"), QStringLiteral("All"));
    everySession().on(statistics->text.toStdString()).columns({{"NAME"}, {"VALUE", Type::Number}}).rows(many);
    const OracleBoundQuery::Rows limited = OracleBoundQuery::Run(connection.get(), *statistics, 2, {}, 1000);
    ASSERT_EQ(limited.rows.size(), 1000u);
    EXPECT_EQ(limited.rows.back(), (QStringList{"statistic 999", "999"}));

    everySession().on(S::RightsCheck().toStdString()).error(942, "ORA-00942: table or view does not exist");
    const OracleBoundQuery::Rows refused =
        OracleBoundQuery::Run(connection.get(), BoundStatement{S::RightsCheck(), {}}, 1);
    EXPECT_FALSE(refused.described);
    EXPECT_FALSE(refused.executed);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("ORA-00942"))) << qPrintable(refused.error);
    for (const std::string& text : executed())
        EXPECT_NE(text, S::RightsCheck().toStdString());
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
