#include "APostgreSQL/ATreePostgreSQLElement.h"

#include "APostgreSQL/PostgreSQLCatalogSession.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"

// Without values there is nothing to read back: the family's constructor has set the rest.
ATreePostgreSQLElement::ATreePostgreSQLElement(const TreeFamilyRow& row) : ATreeFamilyElement(row) {}

ATreePostgreSQLElement::ATreePostgreSQLElement(const TreeFamilyRow& row, const TreeFamilyIdentity& identity)
    : ATreeFamilyElement(row) {
    SetIdentity(identity);
}

std::unique_ptr<CatalogSession> ATreePostgreSQLElement::OpenSession() {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::PostgreSQL) {
        return nullptr;
    }
    return std::make_unique<PostgreSQLCatalogSession>(*static_cast<APostgreSQLConnection*>(connection));
}
