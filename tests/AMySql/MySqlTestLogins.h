#pragma once

#include "../Kernel/CursorRun.h"
#include "AMySql/ATreeMySqlRoot.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "support/CuttableProxy.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <gtest/gtest.h>
#include <memory>

// The logins of the MySQL tests against the MariaDB test server: connection nodes in the work
// bar and sessions of the test's own.
namespace MySqlTestLogins {

struct Login {
    QString user;
    QString password;
};

inline Login Admin(const ServerSettings& server) {
    return {server.adminUser, server.adminPassword};
}
inline Login Test(const ServerSettings& server) {
    return {server.user, server.password};
}

// A connection node logged in silently, as a stored profile makes it; null when it failed.
inline ATreeMySqlRoot* Connect(CWorkBar* bar, const ServerSettings& server, const Login& login,
                               const QString& database, const QString& port = {}) {
    const QString usedPort = port.isEmpty() ? server.port : port;
    auto* root = new ATreeMySqlRoot(&server.host, &usedPort, &login.user, &login.password, &database);
    return bar->CreateAndRegister(root, bar->GetProjectRoot()) && StoredLogons::Connected(*bar, root)
               ? root
               : nullptr;
}

// The same, its sessions relayed to the server through the proxy.
inline ATreeMySqlRoot* ConnectThrough(CWorkBar* bar, const CuttableProxy& proxy, const ServerSettings& server,
                                      const Login& login, const QString& database) {
    ServerSettings relayed = server;
    relayed.host = QStringLiteral("127.0.0.1");
    return Connect(bar, relayed, login, database, QString::number(proxy.Port()));
}

// A session of the test's own, for what it sets up and checks.
inline std::unique_ptr<AMySqlConnection> Session(const ServerSettings& server, const Login& login) {
    auto session = std::make_unique<AMySqlConnection>();
    QString host = server.host, user = login.user, password = login.password, port = server.port;
    EXPECT_FALSE(session->connect(&host, &user, &password, &port)) << qPrintable(session->GetError());
    return session;
}

inline CursorRun Run(AMySqlConnection* session, const QString& statement, int columns = 0) {
    return runStatement<AMySqlCursor>(session, statement, columns);
}

} // namespace MySqlTestLogins
