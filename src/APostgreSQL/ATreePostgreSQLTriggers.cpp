#include "APostgreSQL/ATreePostgreSQLTriggers.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTriggerRoot, TriggerRoot)
ATreePostgreSQLTriggerRoot::ATreePostgreSQLTriggerRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TriggerRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableTriggerRoot, TableTriggerRoot)
ATreePostgreSQLTableTriggerRoot::ATreePostgreSQLTableTriggerRoot(const QString& schema,
                                                                 const QString& ownerId, const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableTriggerRoot, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableTrigger, TableTrigger)
ATreePostgreSQLTableTrigger::ATreePostgreSQLTableTrigger(const QString& schema, const QString& ownerId,
                                                         const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableTrigger, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableRuleRoot, TableRuleRoot)
ATreePostgreSQLTableRuleRoot::ATreePostgreSQLTableRuleRoot(const QString& schema, const QString& ownerId,
                                                           const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableRuleRoot, {schema, name, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLTableRule, TableRule)
ATreePostgreSQLTableRule::ATreePostgreSQLTableRule(const QString& schema, const QString& ownerId,
                                                   const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::TableRule, {schema, name, ownerId}) {}
