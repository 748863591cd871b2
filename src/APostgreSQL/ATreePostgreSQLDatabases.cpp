#include "APostgreSQL/ATreePostgreSQLDatabases.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

namespace {

constexpr int AcceptsParameter = 2;

} // namespace

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLDatabaseRoot, DatabaseRoot)

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLDatabase, Database)
ATreePostgreSQLDatabase::ATreePostgreSQLDatabase(const QString& name, const QString& ownerId,
                                                 bool acceptsConnections)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Database, {name, {}, ownerId}) {
    SetStoredBoolParameter(acceptsConnections, AcceptsParameter);
    InitializeClass(nullptr);
}

void ATreePostgreSQLDatabase::InitializeClass(const QStringList* parameters) {
    ATreePostgreSQLElement::InitializeClass(parameters);
    m_acceptsConnections = GetStoredBoolParameter(AcceptsParameter) ? 1 : 0;
}

ATreeNodeKind ATreePostgreSQLDatabase::Picture() const {
    ATreeNodeKind kind = ATreePostgreSQLElement::Picture();
    if (m_acceptsConnections == 0) {
        kind.iconId = PostgreSQLNodeRows::FailedIconId;
        kind.imageIndex = PostgreSQLNodeRows::FailedImageIndex;
    }
    return kind;
}
