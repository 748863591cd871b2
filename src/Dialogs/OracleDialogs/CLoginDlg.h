#pragma once

#include "Dialogs/Login/TypedLoginDlg.h"

class AOracleConnection;

// The login to an Oracle database: user, password and connect string. Besides the stored
// profiles the list offers the net service names of the local client configuration.
class CLoginDlg : public TypedLoginDlg<AOracleConnection> {
    Q_OBJECT

public:
    enum Control {
        ProfileList = 1001,
        User = 1002,
        Password = 1003,
        Connect = 1004,
        Delete = 1000,
        Folder = 1016
    };

    explicit CLoginDlg(QWidget* parent = nullptr);

    QString* GetLoginUser() { return Text(0); }
    QString* GetLoginPassword() { return Text(1); }
    QString* GetLoginConnect() { return Text(2); }
};
