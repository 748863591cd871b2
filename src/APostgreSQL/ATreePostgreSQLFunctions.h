#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The PostgreSQL tree's functions, aggregates and operators.

class ATreePostgreSQLFunctionRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLFunctionRoot)
public:
    ATreePostgreSQLFunctionRoot();
    ATreePostgreSQLFunctionRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLFunction : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLFunction)
public:
    ATreePostgreSQLFunction();
    ATreePostgreSQLFunction(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLAggregateRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLAggregateRoot)
public:
    ATreePostgreSQLAggregateRoot();
    ATreePostgreSQLAggregateRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLAggregate : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLAggregate)
public:
    ATreePostgreSQLAggregate();
    ATreePostgreSQLAggregate(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLOperatorRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLOperatorRoot)
public:
    ATreePostgreSQLOperatorRoot();
    ATreePostgreSQLOperatorRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLOperator : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLOperator)
public:
    ATreePostgreSQLOperator();
    ATreePostgreSQLOperator(const QString& schema, const QString& ownerId, const QString& name);
};
