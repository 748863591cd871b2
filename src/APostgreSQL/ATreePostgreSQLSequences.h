#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The PostgreSQL tree's sequences.

class ATreePostgreSQLSequenceRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLSequenceRoot)
public:
    ATreePostgreSQLSequenceRoot();
    ATreePostgreSQLSequenceRoot(const QString& schema, const QString& ownerId);
};

class ATreePostgreSQLSequence : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLSequence)
public:
    ATreePostgreSQLSequence();
    ATreePostgreSQLSequence(const QString& schema, const QString& ownerId, const QString& name);
};
