#pragma once

#include <QString>

class AConnection;

// The schema list of an Oracle login: every user that owns at least one object the session sees,
// and PUBLIC, in name order; and the number of those names. Neither takes a value.
namespace OracleSchemaStatements {
inline constexpr char List[] =
    "SELECT username FROM (    SELECT DISTINCT u.username as username    FROM   sys.all_users u    WHERE "
    "EXISTS    (    SELECT 1 FROM sys.all_objects o WHERE o.owner = u.username AND rownum < 2    ) UNION    "
    "SELECT 'PUBLIC' as username FROM DUAL ) ORDER BY username";
inline constexpr char Count[] = "SELECT COUNT(DISTINCT username) FROM (    SELECT DISTINCT u.username as "
                                "username    FROM   sys.all_users "
                                "u    WHERE EXISTS    (    SELECT 1 FROM sys.all_objects o WHERE o.owner = "
                                "u.username AND rownum < 2    ) "
                                "UNION    SELECT 'PUBLIC' as username FROM DUAL )";
} // namespace OracleSchemaStatements

// The program's Oracle helper, created on the stack where it is needed.
class AOracleUtil {
public:
    // 1 when the server's debugging package passes its self-check on the connection, else 0
    // (also when the block could not run, which its error box says).
    int CheckDebugPackage(AConnection* connection) const;

    // The schema list and count statements (OracleSchemaStatements), for the tree and the forms.
    static QString GetSQLSchema() { return QString::fromLatin1(OracleSchemaStatements::List); }
    static QString GetSQLCountSchema() { return QString::fromLatin1(OracleSchemaStatements::Count); }
};
