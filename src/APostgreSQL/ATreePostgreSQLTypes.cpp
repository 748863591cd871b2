#include "APostgreSQL/ATreePostgreSQLTypes.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTypeRoot, TypeRoot)
ATreePostgreSQLTypeRoot::ATreePostgreSQLTypeRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TypeRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLType, Type)
ATreePostgreSQLType::ATreePostgreSQLType(const QString& schema, const QString& ownerId, const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Type, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLLanguageRoot, LanguageRoot)
ATreePostgreSQLLanguageRoot::ATreePostgreSQLLanguageRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::LanguageRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLLanguage, Language)
ATreePostgreSQLLanguage::ATreePostgreSQLLanguage(const QString& schema, const QString& ownerId,
                                                 const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Language, {schema, name, ownerId}) {}
