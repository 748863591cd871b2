#include "Grid/GridConnections.h"

#include "Kernel/ConnectionIds.h"

namespace {

template <class Connection> Connection* as(AConnection* given, int dbType) {
    return given && given->GetDBType() == dbType ? static_cast<Connection*>(given) : nullptr;
}

// Copies, so that the own session never writes into the node's texts.
QString copy(const QString* text) {
    return text ? *text : QString();
}

} // namespace

GridConnections::Opened GridConnections::Open(AConnection* given, int dbType) {
    Opened opened;
    auto fail = [&](const QString& error) {
        opened.error = error;
        return opened;
    };
    switch (dbType) {
    case DbType::Oracle: {
        auto* login = as<AOracleConnection>(given, dbType);
        if (!login)
            return fail({});
        m_oracle.disconnect();
        if (m_oracle.connect(*login->GetUser(), *login->GetPassword(), *login->GetDatabase()) != 0)
            return fail(m_oracle.GetError());
        opened.connection = &m_oracle;
        return opened;
    }
    case DbType::MySql: {
        auto* login = as<AMySqlConnection>(given, dbType);
        if (!login)
            return fail({});
        QString host = copy(login->GetHost()), user = copy(login->GetUser());
        QString password = copy(login->GetPassword()), port = copy(login->GetPort());
        const QString database = copy(login->GetDatabase());
        m_mySql.disconnect();
        if (m_mySql.connect(&host, &user, &password, &port))
            return fail(m_mySql.GetError());
        // The window works in the node's database, as the node does.
        if (!database.isEmpty() && !m_mySql.SelectDatabase(database))
            return fail(m_mySql.GetError());
        opened.connection = &m_mySql;
        return opened;
    }
    case DbType::Velocis: {
        auto* login = as<AVelocisConnection>(given, dbType);
        if (!login)
            return fail({});
        QString user = copy(login->GetUser()), password = copy(login->GetPassword());
        QString server = copy(login->GetDatabase());
        m_velocis.disconnect();
        if (m_velocis.connect(&user, &password, &server) != 0)
            return fail(ReadOdbcDiagnostic(SQL_HANDLE_DBC, m_velocis.GetConnectionHandle()).message);
        opened.connection = &m_velocis;
        return opened;
    }
    case DbType::Interbase: {
        auto* login = as<AInterbaseConnection>(given, dbType);
        if (!login)
            return fail({});
        QString user = copy(login->GetUser()), password = copy(login->GetPassword());
        QString connect = copy(login->GetConnect()), role = copy(login->GetRole());
        m_interbase.disconnect();
        const int attached = role.isEmpty() ? m_interbase.connect(&user, &password, &connect, 0)
                                            : m_interbase.connect(&user, &password, &connect, &role, 0);
        if (attached == 0)
            return fail(m_interbase.GetError());
        opened.connection = &m_interbase;
        return opened;
    }
    case DbType::PostgreSQL: {
        auto* login = as<APostgreSQLConnection>(given, dbType);
        if (!login)
            return fail({});
        QString user = copy(login->GetUser()), password = copy(login->GetPassword());
        QString host = copy(login->GetHost()), port = copy(login->GetPort());
        QString database = copy(login->GetDatabase());
        m_postgreSQL.disconnect();
        if (m_postgreSQL.connect(&user, &password, &host, &port, &database) != 0)
            return fail(m_postgreSQL.GetError());
        opened.connection = &m_postgreSQL;
        return opened;
    }
    case DbType::MSSQL: {
        auto* login = as<AMSSQLConnection>(given, dbType);
        if (!login)
            return fail({});
        QString server = copy(login->GetServer()), user = copy(login->GetUser());
        QString password = copy(login->GetPassword());
        m_msSql.disconnect();
        if (m_msSql.connect(&server, &user, &password, login->GetSecure(), 0) != 0)
            return fail(m_msSql.GetError());
        opened.connection = &m_msSql;
        return opened;
    }
    default:
        opened.connection = given;
        return opened;
    }
}

void GridConnections::Drop(int dbType) {
    switch (dbType) {
    case DbType::Oracle:
        // A debugger target session on it belongs to the debugger.
        if (m_oracle.GetDebuggerString().isEmpty()) {
            if (m_oracle.IsOpen())
                m_oracle.disconnect();
            m_oracle.SetBusy(0);
        }
        break;
    case DbType::Interbase:
        m_interbase.disconnect();
        break;
    case DbType::PostgreSQL:
        m_postgreSQL.disconnect();
        break;
    case DbType::MSSQL:
        m_msSql.disconnect();
        break;
    case DbType::MySql:
        m_mySql.disconnect();
        break;
    case DbType::Velocis:
        m_velocis.disconnect();
        break;
    default:
        break;
    }
}
