#include "DBUtilities/BrowseStatement.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/MSSQL/MSSQLPeer.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/Oracle/OracleTest.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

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

namespace {

std::unique_ptr<AMySqlConnection> mySqlSession(const ServerSettings& server) {
    auto connection = std::make_unique<AMySqlConnection>();
    QString host = server.host, user = server.user, password = server.password, port = server.port;
    EXPECT_FALSE(connection->connect(&host, &user, &password, &port)) << qPrintable(connection->GetError());
    return connection;
}

TEST(BrowseStatementMySql, ColumnsAreReadOnTheUsersSessionWhichStaysUsable) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    MessageRecorder boxes;
    const auto connection = mySqlSession(server);
    const BrowseStatement::Result result =
        BrowseStatement::Generate(connection.get(), server.database, QStringLiteral("odd \"name\" #1"), true);
    const QString br = BrowseStatement::LineBreak;
    EXPECT_EQ(result.statement,
              QStringLiteral("SELECT `a b#`,") + br + QStringLiteral("       `it's` ") + br +
                  QStringLiteral("FROM   `%1`.`odd \"name\" #1`").arg(server.database) + br);
    ASSERT_TRUE(result.settings.has_value());
    EXPECT_EQ(result.settings->dbType, 2);
    EXPECT_EQ(result.settings->fileType, 4);
    EXPECT_EQ(boxes.count(), 0);

    // Nothing of the describe is left pending on the session.
    QString next = QStringLiteral("SELECT COUNT(*) FROM `%1`.kernel_types").arg(server.database);
    QString count;
    AMySqlCursor cursor(connection.get(), &next, 0);
    cursor.describeSelect(connection.get(), &count);
    ASSERT_EQ(cursor.execute(), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(count.trimmed(), QStringLiteral("3"));
}

TEST(BrowseStatementMySql, AMissingTableKeepsThePlainStatementAndTheSettings) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    MessageRecorder boxes;
    const auto connection = mySqlSession(server);
    const BrowseStatement::Result result =
        BrowseStatement::Generate(connection.get(), server.database, QStringLiteral("no_such_table"), true);
    EXPECT_EQ(result.statement, QStringLiteral("SELECT * FROM `%1`.`no_such_table`").arg(server.database));
    EXPECT_FALSE(result.settings.has_value());
}

TEST(BrowseStatementMSSQL, TheTableIsDescribedInItsDatabaseWithoutSwitchingTheSession) {
    KORVANE_REQUIRE_SERVER(server, "mssql");
    MSSQLPeer peer(server);
    const auto connection = peer.connect();
    ASSERT_EQ(connection->IsConnected(), 1);
    const BrowseStatement::Result result =
        BrowseStatement::Generate(connection.get(), QStringLiteral("sales"), QStringLiteral("people"), true);
    const QString br = BrowseStatement::LineBreak;
    EXPECT_EQ(result.statement, QStringLiteral("SELECT [id],") + br + QStringLiteral("       [name] ") + br +
                                    QStringLiteral("FROM   [sales]..[people]") + br);
    ASSERT_TRUE(result.settings.has_value());
    EXPECT_EQ(result.settings->dbType, 6);
    const QStringList batches = peer.logged("batch");
    EXPECT_TRUE(batches.contains(QStringLiteral("SELECT TOP 0 * FROM [sales]..[people]")))
        << qPrintable(batches.join(u'\n'));
    for (const QString& batch : batches)
        EXPECT_FALSE(batch.startsWith(QLatin1String("USE"), Qt::CaseInsensitive)) << qPrintable(batch);
}

} // namespace
