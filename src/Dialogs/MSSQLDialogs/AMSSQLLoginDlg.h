#pragma once

#include "Dialogs/Login/TypedLoginDlg.h"

class AMSSQLConnection;

// The login to an MS SQL Server: a SQL Server login (user and password) or integrated security,
// and the server. OK is enabled only while the login can be tried.
class AMSSQLLoginDlg : public TypedLoginDlg<AMSSQLConnection> {
    Q_OBJECT

public:
    enum Control {
        ProfileList = 1396,
        User = 1475,
        Password = 1476,
        Server = 1477,
        Authentication = 0,
        SqlServerAuthentication = 1479,
        WindowsNtOnly = 1478,
        Delete = 3,
        Folder = 1395
    };

    explicit AMSSQLLoginDlg(QWidget* parent = nullptr);

    QString* GetLoginUser() { return Text(0); }
    QString* GetLoginPassword() { return Text(1); }
    QString* GetLoginServer() { return Text(2); }
    // "SQL Server" or "Windows NT".
    QString* GetLoginAuthentication() { return Text(3); }

    void OnRadio1();
    void OnRadio2();

protected:
    void ProfileShown() override;

private:
    bool IsIntegrated() const;
    void ApplyOkCondition();
};
