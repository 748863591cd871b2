#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The PostgreSQL tree's indexes, over the connection's tables and over one table.

class ATreePostgreSQLIndexRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLIndexRoot)
public:
    ATreePostgreSQLIndexRoot();
    ATreePostgreSQLIndexRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLIndex : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLIndex)
public:
    ATreePostgreSQLIndex();
    ATreePostgreSQLIndex(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableIndexRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableIndexRoot)
public:
    ATreePostgreSQLTableIndexRoot();
    ATreePostgreSQLTableIndexRoot(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableIndex : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableIndex)
public:
    ATreePostgreSQLTableIndex();
    ATreePostgreSQLTableIndex(const QString& schema, const QString& ownerId, const QString& name);
};
