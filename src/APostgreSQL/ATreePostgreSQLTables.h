#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The PostgreSQL tree's tables, their columns and check constraints.

class ATreePostgreSQLTableRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableRoot)
public:
    ATreePostgreSQLTableRoot();
    ATreePostgreSQLTableRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLTable : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTable)
public:
    ATreePostgreSQLTable();
    ATreePostgreSQLTable(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableColumnRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableColumnRoot)
public:
    ATreePostgreSQLTableColumnRoot();
    ATreePostgreSQLTableColumnRoot(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableColumn : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableColumn)
public:
    ATreePostgreSQLTableColumn();
    ATreePostgreSQLTableColumn(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableConstraintRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableConstraintRoot)
public:
    ATreePostgreSQLTableConstraintRoot();
    ATreePostgreSQLTableConstraintRoot(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableCheckConstraint : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableCheckConstraint)
public:
    ATreePostgreSQLTableCheckConstraint();
    ATreePostgreSQLTableCheckConstraint(const QString& schema, const QString& ownerId, const QString& name);
};
