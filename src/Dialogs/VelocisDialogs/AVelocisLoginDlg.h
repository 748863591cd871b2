#pragma once

#include "Dialogs/Login/TypedLoginDlg.h"

class AVelocisConnection;

// The login to a Velocis server: user, password and the server, which is typed in capitals.
class AVelocisLoginDlg : public TypedLoginDlg<AVelocisConnection> {
    Q_OBJECT

public:
    enum Control {
        ProfileList = 1327,
        User = 1265,
        Password = 1266,
        Server = 1267,
        Delete = 1000,
        Folder = 1016
    };

    explicit AVelocisLoginDlg(QWidget* parent = nullptr);

    QString* GetUser() { return Text(0); }
    QString* GetPassword() { return Text(1); }
    QString* GetServer() { return Text(2); }
};
