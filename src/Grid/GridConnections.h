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

    // Opens the session of that system with the login read from the given connection; for a DB
    // type outside 1-6 the given connection itself is the answer.
    Opened Open(AConnection* given, int dbType);
    // Logs the session of that system in again with the login it was opened with, after the
    // server closed it.
    Opened Reopen(int dbType);
    // Ends the session of that system, as the window does when it goes.
    void Drop(int dbType);

private:
    AConnection* Session(int dbType);

    AOracleConnection m_oracle;
    AInterbaseConnection m_interbase;
    AMySqlConnection m_mySql;
    AVelocisConnection m_velocis;
    APostgreSQLConnection m_postgreSQL;
    AMSSQLConnection m_msSql;
};
