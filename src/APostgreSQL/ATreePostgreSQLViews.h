#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The PostgreSQL tree's views.

class ATreePostgreSQLViewRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLViewRoot)
public:
    ATreePostgreSQLViewRoot();
    ATreePostgreSQLViewRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLView : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLView)
public:
    ATreePostgreSQLView();
    ATreePostgreSQLView(const QString& schema, const QString& ownerId, const QString& name);
};
