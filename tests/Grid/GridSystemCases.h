#pragma once

#include "FakeOracleClient.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Settings/ARegKey.h"
#include "support/TestServers.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The six database systems as the result grid meets them, for the grid's own tests and for the
// browse window's.
namespace GridSystems {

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

inline QString recursiveRows(const char* fromDual) {
    return QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 %1 UNION ALL SELECT n + 1 FROM s WHERE n < 250) "
                          "SELECT n, 'row ' || n AS t, NULL AS z FROM s")
        .arg(QLatin1String(fromDual));
}

inline const SystemCase systems[] = {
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

// The scripted Oracle client's answers to the two statements of the table: the rows with the
// table's row id in front, as a hidden column, and a statement that runs until it is broken.
inline void scriptOracle() {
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

// The Oracle client library is the scripted one while it lives; the servers' settings otherwise.
// False (with the test failed under CI, else skipped) when the system's server is missing.
class SystemScope {
public:
    explicit SystemScope(const SystemCase& system) : m_oracle(system.dbType == DbType::Oracle) {
        if (m_oracle) {
            RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                           QStringLiteral("OracleClientLibrary"),
                           QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
            scriptOracle();
            return;
        }
        settings = TestServers::require(QString::fromLatin1(system.server));
    }
    ~SystemScope() {
        if (m_oracle)
            RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                           QStringLiteral("OracleClientLibrary"), QString());
    }
    bool available() const { return m_oracle || settings.has_value(); }
    std::unique_ptr<AConnection> login(const SystemCase& system) const {
        return system.login(settings.value_or(ServerSettings{}));
    }

    std::optional<ServerSettings> settings;

private:
    FakeOracle::Scope m_fake;
    bool m_oracle;
};

// Fails the test under CI, and skips it elsewhere, when the system's server is missing.
inline void requireServer(const SystemCase& system, const SystemScope& scope) {
    if (scope.available())
        return;
    const QString why = TestServers::missingMessage(QString::fromLatin1(system.server));
    if (TestServers::underCi())
        FAIL() << qPrintable(why);
    GTEST_SKIP() << qPrintable(why);
}

// The system's scope and a login on it; null when its server is missing (the test then has failed
// or is skipped).
inline std::unique_ptr<AConnection> logIn(const SystemCase& system, std::unique_ptr<SystemScope>& scope) {
    scope = std::make_unique<SystemScope>(system);
    requireServer(system, *scope);
    return scope->available() ? scope->login(system) : nullptr;
}

inline std::string nameOf(const ::testing::TestParamInfo<SystemCase>& system) {
    return system.param.name;
}

// What a test's listing shows of its system: the name, not the bytes of the case.
inline void PrintTo(const SystemCase& system, std::ostream* out) {
    *out << system.name;
}

} // namespace GridSystems
