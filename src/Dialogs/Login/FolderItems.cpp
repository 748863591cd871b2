#include "Dialogs/Login/FolderItems.h"

#include "Settings/Preferences/APreferences.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <array>

namespace FolderItems {
namespace {

QString orText(const QString& text, const QString& whenEmpty) {
    return text.isEmpty() ? whenEmpty : text;
}

QString defaultUser(const QString& user) {
    return orText(user, QStringLiteral("(DefaultUser)"));
}

QString oracleItem(const APreferences& store, int index) {
    const QString connect = orText(StoredText(store.GetOracleConnectString(index)).trimmed(),
                                   Strings::load(StringId::DefaultServerName));
    return QStringLiteral("%1 - %2").arg(connect.toLower(), StoredText(store.GetOracleUser(index)));
}

QString mySqlItem(const APreferences& store, int index) {
    const QString database = StoredText(store.GetMySqlConnectString(index));
    return QStringLiteral("%1:%2%3 - %4")
        .arg(orText(StoredText(store.GetMySqlHost(index)).trimmed(), QStringLiteral("(localhost)")),
             StoredText(store.GetMySqlPort(index)),
             database.isEmpty() ? QString() : QStringLiteral("(%1)").arg(database).toLower(),
             defaultUser(StoredText(store.GetMySqlUser(index))));
}

QString interbaseItem(const APreferences& store, int index) {
    return QStringLiteral("%1:%2 - %3")
        .arg(orText(StoredText(store.GetInterbaseServername(index)).trimmed(), QStringLiteral("(localhost)")),
             StoredText(store.GetInterbaseDatabase(index)),
             defaultUser(StoredText(store.GetInterbaseUser(index))));
}

QString velocisItem(const APreferences& store, int index) {
    const QString server = StoredText(store.GetVelocisServer(index));
    const QString user = StoredText(store.GetVelocisUser(index));
    if (server.isEmpty() && user.isEmpty())
        return Strings::load(StringId::DefaultServerName);
    return QStringLiteral("%1 - %2").arg(server, user).trimmed();
}

QString postgreSqlItem(const APreferences& store, int index) {
    const QString host = StoredText(store.GetPostgreSQLHost(index));
    const QString user = StoredText(store.GetPostgreSQLUser(index));
    if (host.isEmpty() && user.isEmpty())
        return Strings::load(StringId::DefaultServerName);
    return QStringLiteral("%1:%2(%3) - %4")
        .arg(host, StoredText(store.GetPostgreSQLPort(index)), StoredText(store.GetPostgreSQLDatabase(index)),
             user)
        .trimmed();
}

QString msSqlItem(const APreferences& store, int index) {
    return QStringLiteral("%1:%2 - %3")
        .arg(StoredText(store.GetMSSQLServer(index)),
             orText(StoredText(store.GetMSSQLUser(index)), Strings::load(StringId::DefaultServerName)),
             StoredText(store.GetMSSQLAuthentification(index)))
        .trimmed();
}

// The pictures of the systems' connection nodes.
const std::array<Page, PageCount> kPages{{
    {8604, "Oracle", 23, [](const APreferences& s) { return s.GetLastOracleConnectionIndex(); }, oracleItem},
    {8603, "MySql", 47, [](const APreferences& s) { return s.GetLastMySqlConnectionIndex(); }, mySqlItem},
    {249, "Interbase", 91, [](const APreferences& s) { return s.GetLastInterbaseConnectionIndex(); },
     interbaseItem},
    {8616, "Birdstep(Velocis)", 103, [](const APreferences& s) { return s.GetLastVelocisConnectionIndex(); },
     velocisItem},
    {8705, "PostgreSQL", 132, [](const APreferences& s) { return s.GetLastPostgreSQLConnectionIndex(); },
     postgreSqlItem},
    {30722, "MSSQL Server", 145, [](const APreferences& s) { return s.GetLastMSSQLConnectionIndex(); },
     msSqlItem},
}};

} // namespace

const Page& page(int index) {
    return kPages.at(std::size_t(index));
}

} // namespace FolderItems
