#include "Amssql/ATreeMSSQLElement.h"

#include "Amssql/MSSQLCatalogSession.h"
#include "Amssql/MSSQLNodeRows.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"

ATreeMSSQLElement::ATreeMSSQLElement(const TreeFamilyRow& row) : ATreeFamilyElement(row) {
    InitializeClass(nullptr);
    ResetError();
}

ATreeMSSQLElement::ATreeMSSQLElement(const TreeFamilyRow& row, const TreeFamilyIdentity& identity)
    : ATreeFamilyElement(row) {
    SetIdentity(identity);
}

std::unique_ptr<CatalogSession> ATreeMSSQLElement::OpenSession() {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::MSSQL) {
        return nullptr;
    }
    return std::make_unique<MSSQLCatalogSession>(*static_cast<AMSSQLConnection*>(connection),
                                                 MSSQLNodeRows::DatabaseOf(*GetSchema()));
}

TreeFamilyIdentity ATreeMSSQLElement::FolderIdentity() {
    return Identity();
}

void ATreeMSSQLElement::RefreshNode() {
    ATreeFamilyElement::RefreshNode();
    refreshCount(this);
}

int ATreeMSSQLElement::OnDropObject() {
    const int dropped = ATreeFamilyElement::OnDropObject();
    refreshCount(GetParentElement());
    return dropped;
}
