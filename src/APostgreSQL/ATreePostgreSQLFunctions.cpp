#include "APostgreSQL/ATreePostgreSQLFunctions.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLFunctionRoot, FunctionRoot)
ATreePostgreSQLFunctionRoot::ATreePostgreSQLFunctionRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::FunctionRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLFunction, Function)
ATreePostgreSQLFunction::ATreePostgreSQLFunction(const QString& schema, const QString& ownerId,
                                                 const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Function, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLAggregateRoot, AggregateRoot)
ATreePostgreSQLAggregateRoot::ATreePostgreSQLAggregateRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::AggregateRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLAggregate, Aggregate)
ATreePostgreSQLAggregate::ATreePostgreSQLAggregate(const QString& schema, const QString& ownerId,
                                                   const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Aggregate, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLOperatorRoot, OperatorRoot)
ATreePostgreSQLOperatorRoot::ATreePostgreSQLOperatorRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::OperatorRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLOperator, Operator)
ATreePostgreSQLOperator::ATreePostgreSQLOperator(const QString& schema, const QString& ownerId,
                                                 const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Operator, {schema, name, ownerId}) {}
