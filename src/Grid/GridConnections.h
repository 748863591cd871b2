#pragma once

#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/Velocis/AVelocisConnection.h"

#include <QString>

// The result window's own sessions, one object per system, made in this order and destroyed in
// the reverse one (each disconnects when still connected). The window opens the one of its
// system with the login of a tree node's connection, so a long query never blocks the work bar
// or another window.
class GridConnections {
public:
    struct Opened {
        AConnection* connection = nullptr; // null when the login failed
        QString error;                     // the client library's text then
    };

    // The login values of a connection, copied so that the logon with them may run on another
    // thread than the one that owns the connection. Each system reads the fields it needs.
    struct Login {
        int dbType = 0;
        bool known = false; // the given connection was of that system
        QString user, password, database, host, port, server, connect, role;
        int secure = 0;
    };
    // Reads the login of the given connection for a session of that system; no server work.
    static Login LoginOf(AConnection* given, int dbType);

    // Opens the session of the login's system with it (a session open before is closed first).
    Opened Open(const Login& login);
    // Logs the session of that system in again with the login it was opened with, after the
    // server closed it.
    Opened Reopen(int dbType);
    // Ends the session of that system, as the window does when it goes.
    void Drop(int dbType);
    // The window's session of that system, open or not; null for a DB type outside 1-6.
    AConnection* Session(int dbType);

private:
    AOracleConnection m_oracle;
    AInterbaseConnection m_interbase;
    AMySqlConnection m_mySql;
    AVelocisConnection m_velocis;
    APostgreSQLConnection m_postgreSQL;
    AMSSQLConnection m_msSql;
};
