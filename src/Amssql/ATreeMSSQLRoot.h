#pragma once

#include "Amssql/ATreeMSSQLElement.h"
#include "Tree/ATreeFamilyRoot.h"

// The work bar's node for one login to an MS SQL Server: a SQL Server login or integrated
// security, stored as user, password, server and authentication text. It carries the
// "Databases" folder.
class ATreeMSSQLRoot : public ATreeFamilyRoot<ATreeMSSQLElement> {
    KORVANE_TREE_ELEMENT(ATreeMSSQLRoot)
public:
    ATreeMSSQLRoot();
    // With user, password and server all given the four values are stored for a silent
    // reconnect; otherwise none is.
    ATreeMSSQLRoot(const QString* user, const QString* password, const QString* server,
                   const QString* authentication);

    void InitializeClass(const QStringList* parameters) override;
    int GetPasswordParameterIndex() const override;

    // "MSSQL Server : server - USER", numbered when the label is shown already.
    QString MakeTitle() override;
    // 0 for a SQL Server login ("SQL Server" exactly), 1 for integrated security (any other text).
    static int SecureFlag(const QString& authentication);

protected:
    bool HasStoredLogin() const override { return m_storedLogin; }
    bool LogInThroughDialog() override;
    std::unique_ptr<AConnection> NewConnection() const override;
    void ReportFailedLogon(AConnection& connection) override;
    std::pair<int, int> FailedPicture() const override;
    void AttachConnection(AConnection* connection) override;
    std::function<bool(AConnection&)> StoredLogin() const override;
    ATreeElement* NewClone() override;

private:
    void StoreLogin();

    QString m_user;
    QString m_password;
    QString m_server;
    QString m_authentication;
    bool m_storedLogin = false;
};
