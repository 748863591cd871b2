#pragma once

#include "AInterbase/ATreeInterbaseElement.h"
#include "Tree/ATreeFamilyRoot.h"

#include <functional>
#include <memory>

// The work bar's node for one attachment to an InterBase database. It owns the connection (a
// copy shares its source's), attaches through the login dialog or silently from its stored user,
// password, database and server name, and carries the nine folders of the tree.
class ATreeInterbaseRoot : public ATreeFamilyRoot<ATreeInterbaseElement> {
    KORVANE_TREE_ELEMENT(ATreeInterbaseRoot)
public:
    ATreeInterbaseRoot();
    // With user, password and database all given the four values are stored for a silent attach;
    // otherwise none is.
    ATreeInterbaseRoot(const QString* user, const QString* password, const QString* database,
                       const QString* serverName);
    ~ATreeInterbaseRoot() override;

    void InitializeClass(const QStringList* parameters) override;
    int OnDropObject() override;
    int GetPasswordParameterIndex() const override;

    // "Interbase Database : FILE - USER", numbered when the label is shown already.
    QString MakeTitle() override;
    // The database alone for the local server, otherwise "server:database".
    static QString ConnectText(const QString& serverName, const QString& database);

protected:
    bool HasStoredLogin() const override { return m_storedLogin; }
    bool LogInThroughDialog() override;
    std::unique_ptr<AConnection> NewConnection() const override;
    void LoggedOn(AConnection& connection) override;
    void ReportFailedLogon(AConnection& connection) override;
    std::pair<int, int> FailedPicture() const override;
    void AttachConnection(AConnection* connection) override;
    std::function<bool(AConnection&)> StoredLogin() const override;
    ATreeElement* NewClone() override;

private:
    void StoreLogin();

    QString m_serverName;
    QString m_database;
    QString m_user;
    QString m_password;
    bool m_storedLogin = false;
};
