#pragma once

#include "AMySql/ATreeMySqlElement.h"
#include "Tree/ATreeFamilyRoot.h"
#include "Tree/ServerLogin.h"

// The work bar's node for one login to a MySQL server. It logs in through the login dialog or
// reconnects silently from its stored host, port, user, password and database, and carries the
// login's database (or the databases folder) and the users folder. It owns the connection it
// opened; a copy logs in by itself and closes its own connection when it goes.
class ATreeMySqlRoot : public ATreeFamilyRoot<ATreeMySqlElement> {
    KORVANE_TREE_ELEMENT(ATreeMySqlRoot)
public:
    ATreeMySqlRoot();
    // With host, port, user and password given the five values are stored for a silent login;
    // otherwise the dialog asks.
    ATreeMySqlRoot(const QString* host, const QString* port, const QString* user, const QString* password,
                   const QString* database);

    void InitializeClass(const QStringList* parameters) override;
    // False when the login is cancelled or fails or the login's database cannot be selected;
    // while a project is read the node's item is made anyway, with the failure picture.
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    // Lists the server's databases and its user folder.
    void OnExpanding() override;
    bool Lists() const override { return true; }
    // Also selects the node's database again.
    bool LogInAgain() override;
    int GetPasswordParameterIndex() const override;

    // "MySQL Server : host:port - user at database", numbered when the label is shown already.
    QString MakeTitle() override;

protected:
    // Logs in and makes the login's database the current one.
    bool Connect(AWorkTree* tree, ATreeElement* parent) override;
    void AttachConnection(AConnection* connection) override;
    std::function<bool(AConnection&)> StoredLogin() const override;
    ATreeElement* NewClone() override;
    // A copy logs in by itself.
    bool SharesSourceConnection() const override { return false; }

private:
    // True with the connection of the login, as the dialog or the stored values give it.
    std::unique_ptr<AMySqlConnection> LogIn(AWorkTree* tree, ATreeElement* parent);

    ServerLogin m_login;
    bool m_storedLogin = false;
};
