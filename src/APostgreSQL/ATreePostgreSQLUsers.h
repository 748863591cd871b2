#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The PostgreSQL tree's users and groups of the server.

class ATreePostgreSQLUserRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLUserRoot)
public:
    ATreePostgreSQLUserRoot();
};

class ATreePostgreSQLUser : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLUser)
public:
    ATreePostgreSQLUser();
    ATreePostgreSQLUser(const QString& schema, const QString& name);
};

class ATreePostgreSQLUsergroupRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLUsergroupRoot)
public:
    ATreePostgreSQLUsergroupRoot();
};

class ATreePostgreSQLUsergroup : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLUsergroup)
public:
    ATreePostgreSQLUsergroup();
    ATreePostgreSQLUsergroup(const QString& schema, const QString& name);
};
