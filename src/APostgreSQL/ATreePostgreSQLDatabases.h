#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// The databases of the server, whoever owns them.

class ATreePostgreSQLDatabaseRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLDatabaseRoot)
public:
    ATreePostgreSQLDatabaseRoot();
};

// A database: its name is its schema, the owner's user id is kept to be passed on, and its
// picture shows whether it accepts connections.
class ATreePostgreSQLDatabase : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLDatabase)
public:
    ATreePostgreSQLDatabase();
    ATreePostgreSQLDatabase(const QString& name, const QString& ownerId, bool acceptsConnections);

    void InitializeClass(const QStringList* parameters) override;

protected:
    ATreeNodeKind Picture() const override;

private:
    int m_acceptsConnections = 1;
};
