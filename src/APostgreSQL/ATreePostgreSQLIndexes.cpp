#include "APostgreSQL/ATreePostgreSQLIndexes.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLIndexRoot, IndexRoot)
ATreePostgreSQLIndexRoot::ATreePostgreSQLIndexRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::IndexRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLIndex, Index)
ATreePostgreSQLIndex::ATreePostgreSQLIndex(const QString& schema, const QString& ownerId, const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Index, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableIndexRoot, TableIndexRoot)
ATreePostgreSQLTableIndexRoot::ATreePostgreSQLTableIndexRoot(const QString& schema, const QString& ownerId,
                                                             const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableIndexRoot, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableIndex, TableIndex)
ATreePostgreSQLTableIndex::ATreePostgreSQLTableIndex(const QString& schema, const QString& ownerId,
                                                     const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableIndex, {schema, name, ownerId}) {}
