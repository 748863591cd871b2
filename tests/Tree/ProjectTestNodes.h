#pragma once

#include "Kernel/AConnection.h"
#include "Tree/ATreeElement.h"
#include "Tree/ATreeNodeClass.h"

#include <memory>

// A connection node as the project file sees one: parameters 0 host, 1 user, 2 password. Its
// login fails for the user "refused". A clone logs in nowhere and owns no connection.
class ATreeTestConnection : public ATreeElement {
    KORVANE_TREE_ELEMENT(ATreeTestConnection)
public:
    static constexpr int Type = 300;

    ATreeTestConnection();
    ATreeTestConnection(const QString& host, const QString& user, const QString& password);

    void InitializeClass(const QStringList* parameters) override;
    int GetPasswordParameterIndex() const override { return 2; }
    bool Create(AWorkTree* tree, ATreeElement* parent) override;

    QString m_user;
    QString m_password;
    QString m_database;

private:
    std::unique_ptr<AConnection> m_connection;
};

// An object below a connection: its children are fetched on first expansion, so until then it
// shows a placeholder.
class ATreeTestTable : public ATreeElement {
    KORVANE_TREE_ELEMENT(ATreeTestTable)
public:
    ATreeTestTable();

    void InitializeClass(const QStringList* parameters) override;
    int checkChild() override { return -1; }
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    void OnExpanding() override;
};
