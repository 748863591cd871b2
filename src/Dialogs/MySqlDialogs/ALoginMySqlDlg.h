#pragma once

#include "Dialogs/Login/TypedLoginDlg.h"

class AMySqlConnection;

// The login to a MySQL server. It has no parent window; the login makes the database typed the
// session's default (ReadAfterLogonRefused when the server refuses it), and the text is kept with
// the login.
class ALoginMySqlDlg : public TypedLoginDlg<AMySqlConnection> {
    Q_OBJECT

public:
    enum Control {
        ProfileList = 1113,
        User = 1111,
        Password = 1112,
        Host = 1012,
        Port = 1110,
        Database = 1494,
        Delete = 1000,
        Folder = 1116
    };

    ALoginMySqlDlg();

    QString* GetUser() { return Text(0); }
    QString* GetPassword() { return Text(1); }
    QString* GetHost() { return Text(2); }
    QString* GetPort() { return Text(3); }
    QString* GetDatabase() { return Text(4); }
};
