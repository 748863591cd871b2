#include "Settings/Preferences/ProfileSystems.h"

#include <array>
#include <string_view>

namespace {

constexpr const char16_t* OracleFields[] = {u"User", u"Password", u"ConnectString"};
constexpr int OracleKey[] = {0, 2};

constexpr const char16_t* MySqlFields[] = {u"Host", u"Port", u"User", u"Password", u"ConnectString"};
constexpr int MySqlAddKey[] = {0, 1, 2, 4};
constexpr int MySqlRemoveKey[] = {0, 2, 4};

constexpr const char16_t* InterbaseFields[] = {u"Protocol", u"Servername", u"Role",
                                               u"Database", u"User",       u"Password"};
constexpr int InterbaseAddKey[] = {1, 3, 4, 5};
constexpr int InterbaseRemoveKey[] = {1, 3, 4};

constexpr const char16_t* VelocisFields[] = {u"User", u"Password", u"Server"};
constexpr int VelocisKey[] = {0, 2};

constexpr const char16_t* PostgreSQLFields[] = {u"User", u"Password", u"Host", u"Port", u"Database"};
constexpr int PostgreSQLAddKey[] = {0, 2, 3, 4};
constexpr int PostgreSQLRemoveKey[] = {0, 2, 4};

constexpr const char16_t* MSSQLFields[] = {u"User", u"Password", u"Server", u"Authentification"};
constexpr int MSSQLAddKey[] = {0, 2, 3};
constexpr int MSSQLRemoveKey[] = {0, 2};

constexpr std::array<ProfileSystem, ProfileKindCount> Systems = {{
    {ProfileKind::Oracle, 1, u"OracleConnections", u"Oracle", OracleFields, OracleKey, OracleKey, -1,
     LimitBox::Information},
    {ProfileKind::MySql, 2, u"MySqlConnections", u"MySql", MySqlFields, MySqlAddKey, MySqlRemoveKey, -1,
     LimitBox::Information},
    {ProfileKind::Interbase, 4, u"InterbaseConnections", u"Interbase", InterbaseFields, InterbaseAddKey,
     InterbaseRemoveKey, 1, LimitBox::Information},
    {ProfileKind::Velocis, 3, u"VelocisConnections", u"Velocis", VelocisFields, VelocisKey, VelocisKey, -1,
     LimitBox::Information},
    {ProfileKind::PostgreSQL, 5, u"PostgreSQLConnections", u"PostgreSQL", PostgreSQLFields, PostgreSQLAddKey,
     PostgreSQLRemoveKey, -1, LimitBox::Information},
    {ProfileKind::MSSQL, 6, u"MSSQLConnections", u"MSSQL", MSSQLFields, MSSQLAddKey, MSSQLRemoveKey, -1,
     LimitBox::Error},
}};

} // namespace

int ProfileSystem::fieldIndex(const char16_t* name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (std::u16string_view(fields[i]) == name)
            return int(i);
    return -1;
}

const ProfileSystem& profileSystem(ProfileKind kind) {
    return Systems.at(std::size_t(kind));
}

const ProfileSystem* profileSystemForDbType(int dbType) {
    for (const ProfileSystem& system : Systems)
        if (system.dbType == dbType)
            return &system;
    return nullptr;
}
