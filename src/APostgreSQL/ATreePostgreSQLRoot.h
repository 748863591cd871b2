#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"
#include "Tree/ServerLogin.h"

#include <memory>

class APostgreSQLConnection;

// The work bar's node for one login to a PostgreSQL server. It owns the connection (a clone
// shares its source's), logs in through the login dialog or reconnects silently from its stored
// host, port, user, password and database, reads the owner id of the login database and carries
// the thirteen folders of the tree.
class ATreePostgreSQLRoot : public ATreePostgreSQLElement {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLRoot)
public:
    ATreePostgreSQLRoot();
    // With host, port, user and password all given the five values are stored for a silent
    // reconnect; otherwise none is.
    ATreePostgreSQLRoot(const QString* host, const QString* port, const QString* user,
                        const QString* password, const QString* database);
    ~ATreePostgreSQLRoot() override;

    void InitializeClass(const QStringList* parameters) override;
    // False when the login is cancelled or the reconnect fails; while a project is read a failed
    // reconnect still makes the node's item, with the failure picture.
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    ATreeElement* Clone(ATreeElement* parent, AConnection* connection) override;
    void OnRClick() override;
    void OnSetFocus() override;
    void deInitElement() override;
    int GetPasswordParameterIndex() const override;

    // "PostgreSQL Server : host(database) - USER", numbered when the label is shown already.
    QString MakeTitle();
    // The user id of the owner of the session's database; empty when the lookup fails.
    QString GetDbIdentifier(AConnection* connection);

private:
    // True with the connection of the login, as the dialog or the stored values give it.
    bool Connect(AWorkTree* tree, ATreeElement* parent);

    ServerLogin m_login;
    bool m_storedLogin = false;
    bool m_ownsConnection = false;
    std::unique_ptr<APostgreSQLConnection> m_connection;
};
