#pragma once

#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumSettings.h"
#include "Settings/ARegKey.h"
#include "platform/PasswordProtection.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

// The forum databases of the MariaDB test server, and the forum settings pointed at them.
namespace ForumFixture {

inline QString registryPath(const QString& subKey) {
    return ForumSettings::keyName() + QLatin1Char('\\') + subKey;
}

// Points one forum's settings at the test server's database of that name.
inline void pointAt(const QString& subKey, const ServerSettings& forum, const QString& database,
                    const QString& password) {
    const QString path = registryPath(subKey);
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Host"), forum.host);
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Port"), forum.port);
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("User"), forum.user);
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Password"),
                   PasswordProtection::protect(password));
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Database"), database);
    RegWriteNumber(HKEY_LOCAL_MACHINE, path, QStringLiteral("NeedInternet"), 0);
    // Over TLS only, the certificate checked against the server's own.
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("TlsCaFile"), forum.caFile);
    RegWriteNumber(HKEY_LOCAL_MACHINE, path, QStringLiteral("AllowPlain"), 0);
}

// Both forums at the fixture, the second one named "SecondForum".
inline void pointBothAt(const ServerSettings& forum) {
    pointAt(ForumSettings::makerSubKey(), forum, forum.makerDatabase, forum.password);
    pointAt(ForumSettings::secondSubKey(), forum, forum.secondDatabase, forum.password);
    RegWriteString(HKEY_LOCAL_MACHINE, registryPath(ForumSettings::secondSubKey()), QStringLiteral("Alias"),
                   QStringLiteral("SecondForum"));
}

inline void forgetSettings() {
    RegDelete(HKEY_LOCAL_MACHINE, ForumSettings::keyName(), nullptr);
    RegDelete(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane\\KnowledgeBase"), nullptr);
}

// A session of the MariaDB administrator, for reloading and reading back what the client wrote.
inline std::unique_ptr<AMySqlConnection> administrator() {
    const auto mariadb = TestServers::require(QStringLiteral("mariadb"));
    if (!mariadb)
        return nullptr;
    auto session = std::make_unique<AMySqlConnection>();
    QString host = mariadb->host, user = mariadb->adminUser, password = mariadb->adminPassword,
            port = mariadb->port;
    if (session->connect(&host, &user, &password, &port))
        return nullptr;
    return session;
}

inline QList<QStringList> rows(AMySqlConnection& session, const QString& statement, int columns) {
    QString text = statement;
    AMySqlCursor cursor(&session, &text, 0);
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    for (QString& buffer : buffers)
        cursor.describeSelect(&session, &buffer);
    QList<QStringList> result;
    if (cursor.execute() == 0) {
        while (cursor.fetch() == 0)
            result.append(QStringList(buffers.begin(), buffers.end()));
    }
    cursor.close();
    return result;
}

inline bool run(AMySqlConnection& session, const QString& statement) {
    QString text = statement;
    AMySqlCursor cursor(&session, &text, 0);
    const bool ran = *cursor.GetErrorCode() == QLatin1String("0") && cursor.execute() == 0;
    cursor.close();
    return ran;
}

// Loads the fixture again, so that a case that writes or depends on a period starts from it.
inline bool reload(const ServerSettings& forum) {
    auto session = administrator();
    QFile file(QStringLiteral(KORVANE_SOURCE_DIR "/tests/fixtures/servers/mariadb-forum.sql"));
    if (!session || !file.open(QIODevice::ReadOnly))
        return false;
    QString script = QString::fromUtf8(file.readAll());
    script.replace(QStringLiteral("@FORUM_PASSWORD@"), forum.password);
    static const QRegularExpression comment(QStringLiteral("^--[^\\n]*\\n"),
                                            QRegularExpression::MultilineOption);
    script.remove(comment);
    static const QRegularExpression end(QStringLiteral(";\\s*\\n"));
    for (const QString& statement : script.split(end, Qt::SkipEmptyParts)) {
        // The login stays as the servers' start made it: remaking it would disturb the cases of
        // other programs that count the server's accounts. Its grants are given again.
        if (statement.trimmed().startsWith(QStringLiteral("CREATE OR REPLACE USER")))
            continue;
        if (!statement.trimmed().isEmpty() && !run(*session, statement)) {
            ADD_FAILURE() << "fixture statement failed: " << qPrintable(session->GetError()) << "\n"
                          << qPrintable(statement.left(200));
            return false;
        }
    }
    return true;
}

// A case on the maker's forum of a freshly loaded fixture, connected as the forum client.
class MakersForum : public ::testing::Test {
protected:
    void SetUp() override {
        KORVANE_REQUIRE_SERVER(found, "forum");
        server = found;
        ASSERT_TRUE(reload(server));
        forgetSettings();
        pointBothAt(server);
        forums = ForumSet::FromSettings();
        ASSERT_TRUE(forums->ConnectForum(1, [] { return 0; }));
        maker = forums->ConnectedConnection(1);
        ASSERT_NE(maker, nullptr);
    }

    ServerSettings server;
    MessageRecorder boxes;
    std::shared_ptr<ForumSet> forums;
    AMySqlConnection* maker = nullptr;
};

} // namespace ForumFixture
