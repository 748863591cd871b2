#include "ProjectTestNodes.h"

#include <QTreeWidgetItem>

KORVANE_REGISTER_TREE_ELEMENT(ATreeTestConnection)
KORVANE_REGISTER_TREE_ELEMENT(ATreeTestTable)

namespace {

constexpr ATreeNodeKind connectionKind{ATreeTestConnection::Type, 512, 146, 47};
constexpr ATreeNodeKind tableKind{301, 1, 178, 26};

} // namespace

ATreeTestConnection::ATreeTestConnection() {
    SetClassName(RuntimeClass()->m_lpszClassName);
    InitializeClass(nullptr);
}

ATreeTestConnection::ATreeTestConnection(const QString& host, const QString& user, const QString& password) {
    SetClassName(RuntimeClass()->m_lpszClassName);
    const QStringList parameters{host, user, password};
    InitializeClass(&parameters);
}

void ATreeTestConnection::InitializeClass(const QStringList* parameters) {
    ATreeElement::InitializeClass(parameters);
    ApplyKind(connectionKind);
    if (parameters != nullptr) {
        m_user = GetStoredStringParameter(1);
        m_password = GetStoredStringParameter(2);
    }
}

bool ATreeTestConnection::Create(AWorkTree* tree, ATreeElement* parent) {
    if (m_user == QStringLiteral("refused")) {
        return false;
    }
    if (!CreateItem(tree, *GetTitle(), connectionKind, parent)) {
        return false;
    }
    if (GetCloneFlag() == 0) {
        m_connection = std::make_unique<AConnection>();
        SetConnection(m_connection.get(), &m_user, &m_password, &m_database, nullptr, nullptr);
    }
    InsertDummyElement(nullptr);
    return true;
}

ATreeTestTable::ATreeTestTable() {
    SetClassName(RuntimeClass()->m_lpszClassName);
    InitializeClass(nullptr);
}

void ATreeTestTable::InitializeClass(const QStringList* parameters) {
    ATreeElement::InitializeClass(parameters);
    ApplyKind(tableKind);
}

bool ATreeTestTable::Create(AWorkTree* tree, ATreeElement* parent) {
    if (!CreateItem(tree, *GetTitle(), tableKind, parent)) {
        return false;
    }
    InsertDummyElement(nullptr);
    return true;
}

void ATreeTestTable::OnExpanding() {
    ATreeElement::OnExpanding();
    DeleteDummyElement();
    SetAlreadyLoaded(1);
}
