#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <QStringList>
#include <optional>

// The statements of the Oracle user editor: CREATE USER or ALTER USER, then one GRANT or REVOKE
// for each system privilege and role whose grant the form changes. Names go through the Oracle
// name rule, the password between double quotes (one holding a double quote or a NUL character
// cannot be written and
// is refused) and into every shown statement as the mask. An ALTER sends the authentication, the
// ACCOUNT clause and PASSWORD EXPIRE only when the form changed them, a quota of 0 for each quota
// taken off the list, and grants and revokes only for what changed.
namespace OracleUserStatements {

// String ids of the refusals.
inline constexpr int PasswordMissing = 9490;
inline constexpr int QuotaSizeMissing = 9491;
inline constexpr int InvalidPrivilege = 9492;

// The values of the form, or those of its last load. A tablespace or profile left at "<none>"
// is empty. A quota entry is a tablespace name alone (unlimited), "TS - nKb" or "TS - unlimited".
struct Account {
    QString user;
    bool externally = false;
    // As typed; the load leaves it empty.
    QString password;
    QString defaultTablespace;
    QString temporaryTablespace;
    QString profile;
    bool passwordExpire = false;
    bool locked = false;
    QStringList quotas;
    QStringList privileges;
    QStringList roles;
};

struct Built {
    // The main statement, then the grants and revokes, to run.
    QStringList statements;
    // The same to show: each clause on its own line, the password masked.
    QStringList display;
    std::optional<OracleDdlValues::Refusal> refusal;
};

// Which lists of a Built a pass writes: a form asks for the one it sends or shows.
enum class Lists { Both, ToRun, ToShow };

Built Create(const Account& account, Lists lists = Lists::Both);
Built Alter(const Account& account, const Account& loaded, Lists lists = Lists::Both);

// The quota entries' forms.
QString QuotaTablespace(const QString& entry);
// The entry the quota list shows after "Assign space": with the size in kilobytes, or unlimited.
QString AssignedQuota(const QString& entry, const QString& kilobytes, bool unlimited);

// The dictionary queries of the form, the user's name as the dictionary keeps it. The main query's
// columns: user name, authentication type, account status, lock time, expiry time, default and
// temporary tablespace, creation time, profile, expired ("1" or "0"). Without the authentication
// type column (older servers) the fallback reads it from the password column.
QString MainQuery(const QString& user, bool fallback);
QString UsersQuery();
QString TablespacesQuery();
QString ProfilesQuery();
QString GrantablePrivilegesQuery();
QString GrantedPrivilegesQuery(const QString& user);
QString GrantableRolesQuery();
QString GrantedRolesQuery(const QString& user);
QString QuotasQuery(const QString& user);

} // namespace OracleUserStatements
