#pragma once

#include "Dialogs/Login/TypedLoginDlg.h"

class APostgreSQLConnection;

// The login to a PostgreSQL server: user, password, host, port and database.
class APostgreSQLLoginDlg : public TypedLoginDlg<APostgreSQLConnection> {
    Q_OBJECT

public:
    enum Control {
        ProfileList = 1377,
        User = 1378,
        Password = 1379,
        Host = 1380,
        Port = 1383,
        Database = 1093,
        Delete = 1381,
        Folder = 1384
    };

    explicit APostgreSQLLoginDlg(QWidget* parent = nullptr);

    QString* GetLoginUser() { return Text(0); }
    QString* GetLoginPassword() { return Text(1); }
    QString* GetLoginHost() { return Text(2); }
    QString* GetLoginPort() { return Text(3); }
    QString* GetLoginDatabase() { return Text(4); }
};
