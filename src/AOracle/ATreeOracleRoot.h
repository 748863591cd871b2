#pragma once

#include "AOracle/ATreeOracleElement.h"
#include "Tree/ATreeFamilyRoot.h"

// The work bar's node for one Oracle login: user, password and connect string, stored as
// connect string, user and password for a silent reconnect. It carries the login's folders. Its
// connection knows the session's user from the logon on (AOracleConnection::GetSessionUser).
class ATreeOracleRoot : public ATreeFamilyRoot<ATreeOracleElement> {
    KORVANE_TREE_ELEMENT(ATreeOracleRoot)
public:
    ATreeOracleRoot();
    // With all three given they are stored for a silent reconnect; otherwise none is.
    ATreeOracleRoot(const QString* user, const QString* password, const QString* connectString);

    void InitializeClass(const QStringList* parameters) override;
    int GetPasswordParameterIndex() const override;
    // The family's tools, then database size, debugger and profiler while connected.
    void OnSetFocus() override;

    // "Oracle Database : ORCL - USER", "(default)" for an empty connect string, numbered when the
    // label is shown already.
    QString MakeTitle() override;

protected:
    bool HasStoredLogin() const override { return m_storedLogin; }
    bool LogInThroughDialog() override;
    std::unique_ptr<AConnection> NewConnection() const override;
    // The logon reads the session's user after it, on the worker.
    Logon LogonWork() const override;
    void LoggedOn(AConnection& connection) override;
    void ReportFailedLogon(AConnection& connection) override;
    std::pair<int, int> FailedPicture() const override;
    void AttachConnection(AConnection* connection) override;
    std::function<bool(AConnection&)> StoredLogin() const override;
    ATreeElement* NewClone() override;

private:
    void StoreLogin();
    // A logon that worked with a warning (a password about to expire) says so once.
    static void ShowLogonWarning(const QString& warning);

    QString m_connectString;
    QString m_user;
    QString m_password;
    bool m_storedLogin = false;
};
