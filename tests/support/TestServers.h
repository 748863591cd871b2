#pragma once

#include <QString>
#include <optional>

// The throwaway database servers of scripts/test-servers, as build/test-servers/servers.ini
// describes them. A test that needs one asks for it with KORVANE_REQUIRE_SERVER: when it is
// missing the test fails under CI and is skipped on a developer's machine.
struct ServerSettings {
    QString name;
    QString host;
    QString port;
    QString user;
    QString password;
    QString database;
    QString connect;        // Firebird: host/port:path
    QString adminUser;      // Firebird
    QString adminPassword;  // Firebird
    QString dsn;            // ODBC
    QString odbcIni;        // ODBC
    QString odbcSysIni;     // ODBC
    QString makerDatabase;  // forum
    QString secondDatabase; // forum
    QString caFile;         // forum: the CA file its TLS certificate is verified against
};

namespace TestServers {

// The settings of the server of that section, or nothing when the file or the section is
// missing or the server does not answer.
std::optional<ServerSettings> require(const QString& name);

// Why require gave nothing, for the skip or failure message.
QString missingMessage(const QString& name);

bool underCi();

// For ODBC: points the driver manager at the test data source's files.
void useOdbcFiles(const ServerSettings& settings);

} // namespace TestServers

// Declares `const ServerSettings& var` for the named server, or ends the test: FAIL under CI,
// SKIP elsewhere (with the command that starts the servers).
#define KORVANE_REQUIRE_SERVER(var, name)                                                                    \
    const auto var##Found = TestServers::require(QString::fromUtf8(name));                                   \
    if (!var##Found) {                                                                                       \
        if (TestServers::underCi())                                                                          \
            FAIL() << qPrintable(TestServers::missingMessage(QString::fromUtf8(name)));                      \
        else                                                                                                 \
            GTEST_SKIP() << qPrintable(TestServers::missingMessage(QString::fromUtf8(name)));                \
    }                                                                                                        \
    const ServerSettings& var = *var##Found
