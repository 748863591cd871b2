#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The PostgreSQL tree's triggers and rules.

class ATreePostgreSQLTriggerRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTriggerRoot)
public:
    ATreePostgreSQLTriggerRoot();
    ATreePostgreSQLTriggerRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLTableTriggerRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableTriggerRoot)
public:
    ATreePostgreSQLTableTriggerRoot();
    ATreePostgreSQLTableTriggerRoot(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableTrigger : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableTrigger)
public:
    ATreePostgreSQLTableTrigger();
    ATreePostgreSQLTableTrigger(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableRuleRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableRuleRoot)
public:
    ATreePostgreSQLTableRuleRoot();
    ATreePostgreSQLTableRuleRoot(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLTableRule : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTableRule)
public:
    ATreePostgreSQLTableRule();
    ATreePostgreSQLTableRule(const QString& schema, const QString& ownerId, const QString& name);
};
