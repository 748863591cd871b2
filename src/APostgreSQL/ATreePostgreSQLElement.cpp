#include "APostgreSQL/ATreePostgreSQLElement.h"

#include "APostgreSQL/PostgreSQLCatalogSession.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"

ATreePostgreSQLElement::ATreePostgreSQLElement(const TreeFamilyRow& row) : ATreeFamilyElement(row) {
    InitializeClass(nullptr);
    ResetError();
}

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
