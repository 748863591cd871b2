#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The PostgreSQL tree's types and languages.

class ATreePostgreSQLTypeRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLTypeRoot)
public:
    ATreePostgreSQLTypeRoot();
    ATreePostgreSQLTypeRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLType : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLType)
public:
    ATreePostgreSQLType();
    ATreePostgreSQLType(const QString& schema, const QString& ownerId, const QString& name);
};

class ATreePostgreSQLLanguageRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLLanguageRoot)
public:
    ATreePostgreSQLLanguageRoot();
    ATreePostgreSQLLanguageRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLLanguage : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLLanguage)
public:
    ATreePostgreSQLLanguage();
    ATreePostgreSQLLanguage(const QString& schema, const QString& ownerId, const QString& name);
};
