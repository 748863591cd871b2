#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"
#include "Tree/ATreeFamilyRoot.h"
#include "Tree/ServerLogin.h"

// The work bar's node for one login to a PostgreSQL server. It owns the connection (a clone
// shares its source's), logs in through the login dialog or reconnects silently from its stored
// host, port, user, password and database, reads the owner id of the login database and carries
// the thirteen folders of the tree.
class ATreePostgreSQLRoot : public ATreeFamilyRoot<ATreePostgreSQLElement> {
    KORVANE_TREE_ELEMENT(ATreePostgreSQLRoot)
public:
    ATreePostgreSQLRoot();
    // With host, port, user and password all given the five values are stored for a silent
    // reconnect; otherwise none is.
    ATreePostgreSQLRoot(const QString* host, const QString* port, const QString* user,
                        const QString* password, const QString* database);
    void InitializeClass(const QStringList* parameters) override;
    int GetPasswordParameterIndex() const override;

    // "PostgreSQL Server : host(database) - USER", numbered when the label is shown already.
    QString MakeTitle() override;

protected:
    bool HasStoredLogin() const override { return m_storedLogin; }
    bool LogInThroughDialog() override;
    std::unique_ptr<AConnection> NewConnection() const override;
    void ReportFailedLogon(AConnection& connection) override;
    std::pair<int, int> FailedPicture() const override;
    // Also reads the owner id of the login database, on the connection's worker: the folders are
    // made behind it.
    void AttachConnection(AConnection* connection) override;
    std::function<bool(AConnection&)> StoredLogin() const override;
    ATreeElement* NewClone() override;

private:
    // The user id of the owner of the session's database; it stays empty when the lookup fails.
    void ReadOwnerId();

    ServerLogin m_login;
    bool m_storedLogin = false;
};
