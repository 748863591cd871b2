#include "APostgreSQL/ATreePostgreSQLTables.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableRoot, TableRoot)
ATreePostgreSQLTableRoot::ATreePostgreSQLTableRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTable, Table)
ATreePostgreSQLTable::ATreePostgreSQLTable(const QString& schema, const QString& ownerId, const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Table, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableColumnRoot, TableColumnRoot)
ATreePostgreSQLTableColumnRoot::ATreePostgreSQLTableColumnRoot(const QString& schema, const QString& ownerId,
                                                               const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableColumnRoot, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableColumn, TableColumn)
ATreePostgreSQLTableColumn::ATreePostgreSQLTableColumn(const QString& schema, const QString& ownerId,
                                                       const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableColumn, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableConstraintRoot, TableConstraintRoot)
ATreePostgreSQLTableConstraintRoot::ATreePostgreSQLTableConstraintRoot(const QString& schema,
                                                                       const QString& ownerId,
                                                                       const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableConstraintRoot, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableCheckConstraint, TableCheckConstraint)
ATreePostgreSQLTableCheckConstraint::ATreePostgreSQLTableCheckConstraint(const QString& schema,
                                                                         const QString& ownerId,
                                                                         const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableCheckConstraint, {schema, name, ownerId}) {}
