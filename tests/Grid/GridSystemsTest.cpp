#include "FakeOracleClient.h"
#include "Grid/GridFixture.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Settings/ARegKey.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Login = std::function<std::unique_ptr<AConnection>(const ServerSettings&)>;

// One database system as the result grid meets it: how to log in, a query of 250 rows whose
// third column is NULL, how its cursor writes NULL, and a statement that runs until it is broken.
struct SystemCase {
    const char* name;
    const char* server; // the section of the test servers; empty for the scripted Oracle client
    int dbType;
    Login login;
    QString rows250;
    QString nullText;
    QString longStatement;
    int maxBreakMs;
};

QString recursiveRows(const char* fromDual) {
    return QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 %1 UNION ALL SELECT n + 1 FROM s WHERE n < 250) "
                          "SELECT n, 'row ' || n AS t, NULL AS z FROM s")
        .arg(QLatin1String(fromDual));
}

const SystemCase systems[] = {
    {"PostgreSQL", "postgresql", DbType::PostgreSQL,
     [](const ServerSettings& s) -> std::unique_ptr<AConnection> {
         auto c = std::make_unique<APostgreSQLConnection>();
         QString user = s.user, password = s.password, host = s.host, port = s.port, database = s.database;
         c->connect(&user, &password, &host, &port, &database);
         return c;
     },
     QStringLiteral("SELECT g AS n, 'row ' || g AS t, NULL AS z FROM generate_series(1, 250) g ORDER BY g"),
     QString(), QStringLiteral("SELECT pg_sleep(60) AS s"), 2000},
    {"MySQL", "mariadb", DbType::MySql,
     [](const ServerSettings& s) -> std::unique_ptr<AConnection> {
         auto c = std::make_unique<AMySqlConnection>();
         QString host = s.host, user = s.user, password = s.password, port = s.port;
         c->connect(&host, &user, &password, &port);
         return c;
     },
     QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 250) "
                    "SELECT n, CONCAT('row ', n) AS t, NULL AS z FROM s"),
     QStringLiteral("(null)"), QStringLiteral("SELECT SLEEP(60) AS s"), 2000},
    {"InterBase", "firebird", DbType::Interbase,
     [](const ServerSettings& s) -> std::unique_ptr<AConnection> {
         auto c = std::make_unique<AInterbaseConnection>();
         QString user = s.user, password = s.password, database = s.connect;
         c->connect(&user, &password, &database, 0);
         return c;
     },
     QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 FROM rdb$database UNION ALL SELECT n + 1 FROM s "
                    "WHERE n < 250) SELECT n, 'row ' || n AS t, CAST(NULL AS INTEGER) AS z FROM s"),
     QStringLiteral("NULL"),
     QStringLiteral("SELECT COUNT(*) AS c FROM rdb$types a, rdb$types b, rdb$types c, rdb$types d"), 2000},
    {"Velocis", "odbc", DbType::Velocis,
     [](const ServerSettings& s) -> std::unique_ptr<AConnection> {
         TestServers::useOdbcFiles(s);
         auto c = std::make_unique<AVelocisConnection>();
         QString user = s.user, password = s.password, dsn = s.dsn;
         c->connect(&user, &password, &dsn);
         return c;
     },
     recursiveRows(""), QStringLiteral("NULL"),
     QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n"),
     10000},
    {"MSSQL", "mssql", DbType::MSSQL,
     [](const ServerSettings& s) -> std::unique_ptr<AConnection> {
         auto c = std::make_unique<AMSSQLConnection>();
         QString server = s.host + QLatin1Char(':') + s.port, user = s.user, password = s.password;
         c->connect(&server, &user, &password, 0, 0);
         return c;
     },
     QStringLiteral("SELECT n, t, z FROM grid_rows"), QStringLiteral("NULL"),
     QStringLiteral("SELECT pause FROM held_batch"), 2000},
    {"Oracle", "", DbType::Oracle,
     [](const ServerSettings&) -> std::unique_ptr<AConnection> {
         auto c = std::make_unique<AOracleConnection>();
         c->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl"));
         return c;
     },
     QStringLiteral("SELECT n, t, z FROM grid_rows"), QString(),
     QStringLiteral("SELECT pause FROM slow_thing"), 2000},
};

class GridSystemsTest : public ::testing::TestWithParam<SystemCase> {
protected:
    void SetUp() override {
        const SystemCase& system = GetParam();
        if (system.dbType == DbType::Oracle) {
            RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                           QStringLiteral("OracleClientLibrary"),
                           QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
            scriptOracle();
        } else {
            settings = TestServers::require(QString::fromLatin1(system.server));
            if (!settings) {
                const QString why = TestServers::missingMessage(QString::fromLatin1(system.server));
                if (TestServers::underCi())
                    FAIL() << qPrintable(why);
                GTEST_SKIP() << qPrintable(why);
            }
        }
        login = system.login(settings.value_or(ServerSettings{}));
        window = std::make_unique<GridWindow>(login.get(), system.dbType);
        ASSERT_NE(window->view->GetConnection(), nullptr) << qPrintable(window->host.text());
    }
    void TearDown() override {
        window.reset();
        login.reset();
        if (GetParam().dbType == DbType::Oracle)
            RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                           QStringLiteral("OracleClientLibrary"), QString());
    }

    static void scriptOracle() {
        // The statement runs with the table's row id in front, as a hidden column.
        std::vector<FakeOracle::Row> rows;
        for (int i = 1; i <= 250; ++i)
            rows.push_back(
                {"AAAR" + std::to_string(i), std::to_string(i), "row " + std::to_string(i), std::nullopt});
        FakeOracle::everySession()
            .onPattern("ROWID.*FROM grid_rows")
            .columns({{"GRID_ROWS?ROWID", FakeOracle::Type::Rowid, 18},
                      {"N", FakeOracle::Type::Number, 22},
                      {"T", FakeOracle::Type::Varchar2, 20},
                      {"Z", FakeOracle::Type::Varchar2, 20}})
            .rows(rows);
        FakeOracle::everySession()
            .onPattern("FROM slow_thing")
            .columns({{"PAUSE", FakeOracle::Type::Number, 22}})
            .blockUntilBreak();
    }

    FakeOracle::Scope fake;
    MessageRecorder boxes;
    std::optional<ServerSettings> settings;
    std::unique_ptr<AConnection> login;
    std::unique_ptr<GridWindow> window;
};

TEST_P(GridSystemsTest, RowsComeOneHundredAtATimeAsTheUserScrolls) {
    ASSERT_TRUE(window->run(GetParam().rows250)) << qPrintable(window->host.text());
    ASSERT_EQ(window->grid()->GetRowCount(), 101) << qPrintable(window->host.text());
    ASSERT_EQ(window->grid()->GetColumnCount(), 4);
    EXPECT_EQ(window->grid()->GetItemText(0, 1).toLower(), u"n");
    EXPECT_EQ(window->grid()->GetItemText(1, 0), u"01");
    EXPECT_EQ(window->grid()->GetItemText(100, 1), u"100");
    EXPECT_EQ(window->grid()->GetItemText(100, 2), u"row 100");
    EXPECT_EQ(window->grid()->GetItemText(1, 3), GetParam().nullText);
    window->scrollTopTo(52);
    ASSERT_TRUE(window->waitForFetch());
    EXPECT_EQ(window->grid()->GetRowCount(), 201);
    window->view->GetNextData(0, 0, 1);
    ASSERT_TRUE(window->waitForFetch());
    EXPECT_EQ(window->grid()->GetRowCount(), 251);
    EXPECT_EQ(window->grid()->GetItemText(250, 2), u"row 250");
    EXPECT_EQ(window->view->GetMoreData(), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_P(GridSystemsTest, BreakReachesTheServerAndTheNextStatementRuns) {
    const SystemCase& system = GetParam();
    boxes.answer(MessageBox::IdYes);
    QSignalSpy finished(window->view.get(), &CMyGridView::runFinished);
    window->start(system.longStatement);
    TickWatch ticks;
    ASSERT_NE(window->view->GetThread(), nullptr);
    pump(400);
    ASSERT_NE(window->view->GetThread(), nullptr) << qPrintable(window->host.text());
    // While the server works, the window keeps answering.
    EXPECT_LE(ticks.longestGapMs(), TickWatch::allowedGapMs());
    QElapsedTimer clock;
    clock.start();
    window->view->OnBreak();
    ASSERT_TRUE(finished.wait(system.maxBreakMs + 3000));
    EXPECT_LT(clock.elapsed(), system.maxBreakMs) << qPrintable(window->host.text());
    ASSERT_TRUE(window->run(system.rows250)) << qPrintable(window->host.text());
    EXPECT_EQ(window->grid()->GetRowCount(), 101) << qPrintable(window->host.text());
}

INSTANTIATE_TEST_SUITE_P(Systems, GridSystemsTest, ::testing::ValuesIn(systems),
                         [](const ::testing::TestParamInfo<SystemCase>& system) {
                             return system.param.name;
                         });

} // namespace
