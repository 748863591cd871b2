#include "APostgreSQL/ATreePostgreSQLUsers.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLUserRoot, UserRoot)

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLUser, User)
ATreePostgreSQLUser::ATreePostgreSQLUser(const QString& schema, const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::User, {schema, name, {}}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLUsergroupRoot, UsergroupRoot)

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLUsergroup, Usergroup)
ATreePostgreSQLUsergroup::ATreePostgreSQLUsergroup(const QString& schema, const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Usergroup, {schema, name, {}}) {}
