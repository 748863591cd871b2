#include "DBUtilities/MySqlPrivilegeMatrix.h"

#include <array>

namespace MySqlPrivilegeMatrix {

namespace {

// The privilege of each privilege column; null for the grant option.
constexpr std::array<const char*, LastPrivilegeColumn - FirstPrivilegeColumn + 1> Keywords{
    "SELECT",   "INSERT",  "UPDATE", "DELETE", "CREATE",     "DROP",  "RELOAD",
    "SHUTDOWN", "PROCESS", "FILE",   nullptr,  "REFERENCES", "INDEX", "ALTER"};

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

QString SaveStatement(int column, int image, const QString& account) {
    if (column < FirstPrivilegeColumn || column > LastPrivilegeColumn || !IsFlagged(image)) {
        return {};
    }
    const bool grant = image == FlaggedGranted;
    const char* privilege = Keywords[std::size_t(column - FirstPrivilegeColumn)];
    if (privilege == nullptr) {
        return grant ? QStringLiteral("GRANT USAGE ON *.* TO %1 WITH GRANT OPTION").arg(account)
                     : QStringLiteral("REVOKE GRANT OPTION ON *.* FROM %1").arg(account);
    }
    const QString keyword = QString::fromLatin1(privilege);
    return grant ? QStringLiteral("GRANT %1 ON *.* TO %2").arg(keyword, account)
                 : QStringLiteral("REVOKE %1 ON *.* FROM %2").arg(keyword, account);
}

} // namespace MySqlPrivilegeMatrix
