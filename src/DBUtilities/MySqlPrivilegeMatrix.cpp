#include "DBUtilities/MySqlPrivilegeMatrix.h"

#include <array>

namespace MySqlPrivilegeMatrix {

namespace {

struct PrivilegeColumn {
    const char* columnName;
    const char* keyword; // null for the grant option
};

constexpr std::array<PrivilegeColumn, LastPrivilegeColumn - FirstPrivilegeColumn + 1> Privileges{{
    {"select_priv", "SELECT"},
    {"insert_priv", "INSERT"},
    {"update_priv", "UPDATE"},
    {"delete_priv", "DELETE"},
    {"create_priv", "CREATE"},
    {"drop_priv", "DROP"},
    {"reload_priv", "RELOAD"},
    {"shutdown_priv", "SHUTDOWN"},
    {"process_priv", "PROCESS"},
    {"file_priv", "FILE"},
    {"grant_priv", nullptr},
    {"references_priv", "REFERENCES"},
    {"index_priv", "INDEX"},
    {"alter_priv", "ALTER"},
}};

const PrivilegeColumn* Find(int column) {
    if (column < FirstPrivilegeColumn || column > LastPrivilegeColumn) {
        return nullptr;
    }
    return &Privileges[std::size_t(column - FirstPrivilegeColumn)];
}

} // namespace

int ImageOfValue(const QString& value) {
    return value == QLatin1String("Y") ? Granted : NotGranted;
}

bool IsFlagged(int image) {
    return image == FlaggedGranted || image == FlaggedNotGranted;
}

int Changed(int image, Change change) {
    if (image < Granted || image > FlaggedNotGranted) {
        return image;
    }
    const bool grantedNow = image == Granted || image == FlaggedGranted;
    switch (change) {
    case Change::Toggle:
        return grantedNow ? FlaggedNotGranted : FlaggedGranted;
    case Change::RevokeAll:
        return grantedNow ? FlaggedNotGranted : image;
    case Change::GrantAll:
        return FlaggedGranted;
    }
    return image;
}

QString ColumnName(int column) {
    const PrivilegeColumn* privilege = Find(column);
    return privilege != nullptr ? QString::fromLatin1(privilege->columnName) : QString();
}

QString SaveStatement(int column, int image, const QString& account) {
    const PrivilegeColumn* privilege = Find(column);
    if (privilege == nullptr || !IsFlagged(image)) {
        return {};
    }
    const bool grant = image == FlaggedGranted;
    if (privilege->keyword == nullptr) {
        return grant ? QStringLiteral("GRANT USAGE ON *.* TO %1 WITH GRANT OPTION").arg(account)
                     : QStringLiteral("REVOKE GRANT OPTION ON *.* FROM %1").arg(account);
    }
    const QString keyword = QString::fromLatin1(privilege->keyword);
    return grant ? QStringLiteral("GRANT %1 ON *.* TO %2").arg(keyword, account)
                 : QStringLiteral("REVOKE %1 ON *.* FROM %2").arg(keyword, account);
}

} // namespace MySqlPrivilegeMatrix
