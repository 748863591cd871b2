#pragma once

#include "Dialogs/Login/ALoginDlg.h"

#include <memory>

class APostgreSQLConnection;

// The login to a PostgreSQL server: user, password, host, port and database.
class APostgreSQLLoginDlg : public ALoginDlg {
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

    // The connection of the login that ended the dialog with OK; the dialog still owns it.
    APostgreSQLConnection* GetConnection() const;
    // Hands the connection over to the caller.
    std::unique_ptr<APostgreSQLConnection> TakeConnection();

    QString* GetLoginUser() { return Text(0); }
    QString* GetLoginPassword() { return Text(1); }
    QString* GetLoginHost() { return Text(2); }
    QString* GetLoginPort() { return Text(3); }
    QString* GetLoginDatabase() { return Text(4); }
};
