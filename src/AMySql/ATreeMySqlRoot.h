#pragma once

#include "AMySql/ATreeMySqlElement.h"
#include "Tree/ATreeFamilyRoot.h"
#include "Tree/ServerLogin.h"

#include <atomic>
#include <memory>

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
    // False when the login through the dialog is cancelled or fails or the login's database
    // cannot be selected; with stored values as every connection node (ATreeFamilyRoot).
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    // Lists the server's databases and its user folder.
    void OnExpanding() override;
    bool Lists() const override { return true; }
    int GetPasswordParameterIndex() const override;

    // "MySQL Server : host:port - user at database", numbered when the label is shown already.
    QString MakeTitle() override;

protected:
    bool HasStoredLogin() const override { return m_storedLogin; }
    // Logs in and makes the login's database the current one.
    bool LogInThroughDialog() override;
    std::unique_ptr<AConnection> NewConnection() const override;
    // The logon makes the login's database the current one, after every login.
    Logon LogonWork() const override;
    void LoggedOn(AConnection& connection) override;
    // A database the server refused is said in a box, and the node is labelled without a
    // connection while a project is read.
    void ReportFailedLogon(AConnection& connection) override;
    std::pair<int, int> FailedPicture() const override;
    void AttachConnection(AConnection* connection) override;
    std::function<bool(AConnection&)> StoredLogin() const override;
    ATreeElement* NewClone() override;
    // A copy logs in by itself.
    bool SharesSourceConnection() const override { return false; }

private:
    // The login is offered as the next new connection's.
    void RememberLogin();

    ServerLogin m_login;
    // The last logon's database was refused, written by its worker.
    std::shared_ptr<std::atomic<bool>> m_databaseRefused = std::make_shared<std::atomic<bool>>(false);
    bool m_storedLogin = false;
};
