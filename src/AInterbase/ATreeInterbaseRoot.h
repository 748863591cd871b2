#pragma once

#include "AInterbase/ATreeInterbaseElement.h"
#include "Tree/LoginAgainNode.h"

#include <functional>
#include <memory>

class AInterbaseConnection;

// The work bar's node for one attachment to an InterBase database. It owns the connection (a
// copy shares its source's), attaches through the login dialog or silently from its stored user,
// password, database and server name, and carries the nine folders of the tree.
class ATreeInterbaseRoot : public ATreeInterbaseElement, public LoginAgainNode {
    KORVANE_TREE_ELEMENT(ATreeInterbaseRoot)
public:
    ATreeInterbaseRoot();
    // With user, password and database all given the four values are stored for a silent attach;
    // otherwise none is.
    ATreeInterbaseRoot(const QString* user, const QString* password, const QString* database,
                       const QString* serverName);
    ~ATreeInterbaseRoot() override;

    void InitializeClass(const QStringList* parameters) override;
    // False when the login is cancelled or the attach fails; while a project is read a failed
    // attach still makes the node's item, with the failure picture.
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    ATreeElement* Clone(ATreeElement* parent, AConnection* connection) override;
    int OnDropObject() override;
    void OnRClick() override;
    void OnSetFocus() override;
    void deInitElement() override;
    // The node keeps its expand button after a project is read: its folders are made when it
    // opens.
    void SettleCountAfterLoad() override {}
    int GetPasswordParameterIndex() const override;

    // "Interbase Database : FILE - USER", numbered when the label is shown already.
    QString MakeTitle();
    bool LogInAgain() override;
    // The database alone for the local server, otherwise "server:database".
    static QString ConnectText(const QString& serverName, const QString& database);

private:
    // True with the connection of the login, as the dialog or the stored values give it.
    bool Attach(AWorkTree* tree, ATreeElement* parent);
    void StoreLogin();
    // The attach with the node's values, for the worker: it holds copies of them.
    std::function<bool(AInterbaseConnection&)> StoredLogin() const;

    QString m_serverName;
    QString m_database;
    QString m_user;
    QString m_password;
    bool m_storedLogin = false;
    bool m_ownsConnection = false;
    std::unique_ptr<AInterbaseConnection> m_connection;
};
