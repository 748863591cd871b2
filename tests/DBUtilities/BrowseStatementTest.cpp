#include "DBUtilities/BrowseStatement.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/Oracle/OracleTest.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

using namespace FakeOracle;

namespace {

class BrowseStatementTest : public OracleTest {
protected:
    BrowseStatementTest() : connection(logOn()) {}

    void scriptColumns(const std::string& statement, std::vector<Column> columns) {
        everySession().on(statement).columns(std::move(columns));
    }

    std::unique_ptr<AOracleConnection> connection;
};

TEST_F(BrowseStatementTest, AnOracleTableIsListedOneColumnALineEachEndingWithTheBreak) {
    scriptColumns("SELECT * FROM \"SCOTT\".\"EMP\"", {{"EMPNO"}, {"ENAME"}, {"SAL"}});
    const BrowseStatement::Result result =
        BrowseStatement::Generate(connection.get(), QStringLiteral("SCOTT"), QStringLiteral("EMP"), true);

    const QString br = QStringLiteral("\n\x0E");
    EXPECT_EQ(result.statement,
              QStringLiteral("SELECT \"EMPNO\",") + br + QStringLiteral("       \"ENAME\",") + br +
                  QStringLiteral("       \"SAL\" ") + br + QStringLiteral("FROM   \"SCOTT\".\"EMP\"") + br);
    ASSERT_TRUE(result.settings.has_value());
    EXPECT_EQ(result.settings->dbType, 1);
    EXPECT_EQ(result.settings->fileType, 2);
    EXPECT_EQ(result.errorMessageId, 0);
}

TEST_F(BrowseStatementTest, NamesWithQuotesStayNamesInTheStatement) {
    scriptColumns("SELECT * FROM \"O\"\"HARA\".\"A\"\"B\"", {{"X\"Y"}});
    const BrowseStatement::Result listed =
        BrowseStatement::Generate(connection.get(), QStringLiteral("O\"HARA"), QStringLiteral("A\"B"), true);
    EXPECT_TRUE(listed.statement.startsWith(QStringLiteral("SELECT \"X\"\"Y\" ")));
    EXPECT_TRUE(listed.statement.contains(QStringLiteral("FROM   \"O\"\"HARA\".\"A\"\"B\"")));

    // Without the column list the plain form is quoted the same way.
    const BrowseStatement::Result plain =
        BrowseStatement::Generate(connection.get(), QStringLiteral("O\"HARA"), QStringLiteral("A\"B"), false);
    EXPECT_EQ(plain.statement, QStringLiteral("SELECT * FROM \"O\"\"HARA\".\"A\"\"B\""));
    EXPECT_TRUE(plain.settings.has_value());
}

TEST_F(BrowseStatementTest, ATableThatCannotBeDescribedKeepsThePlainStatement) {
    everySession().on("SELECT * FROM \"EMP\"").error(942, "ORA-00942: table or view does not exist");
    const BrowseStatement::Result result =
        BrowseStatement::Generate(connection.get(), QString(), QStringLiteral("EMP"), true);
    EXPECT_EQ(result.statement, QStringLiteral("SELECT * FROM \"EMP\""));
    EXPECT_EQ(boxes.count(), 0);
}

TEST(BrowseStatement, AConnectionOfNoKnownSystemGetsThePlainStatementAndMessage5019) {
    AConnection unknown;
    const BrowseStatement::Result result =
        BrowseStatement::Generate(&unknown, QStringLiteral("OWNER"), QStringLiteral("T"), true);
    EXPECT_EQ(result.statement, QStringLiteral("SELECT * FROM \"OWNER\".\"T\""));
    EXPECT_EQ(result.errorMessageId, StringId::BrowseUnknownElementType);
    EXPECT_FALSE(result.settings.has_value());
    EXPECT_EQ(Strings::load(result.errorMessageId),
              QStringLiteral("Can not locate correct Elementtype for browsing."));
}

} // namespace
