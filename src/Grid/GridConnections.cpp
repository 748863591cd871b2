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
        // Copies: the login may be this session itself (a reopen).
        const QString user = *login->GetUser(), password = *login->GetPassword();
        const QString database = *login->GetDatabase();
        m_oracle.disconnect();
        if (m_oracle.connect(user, password, database) != 0)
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

AConnection* GridConnections::Session(int dbType) {
    switch (dbType) {
    case DbType::Oracle:
        return &m_oracle;
    case DbType::Interbase:
        return &m_interbase;
    case DbType::PostgreSQL:
        return &m_postgreSQL;
    case DbType::MSSQL:
        return &m_msSql;
    case DbType::MySql:
        return &m_mySql;
    case DbType::Velocis:
        return &m_velocis;
    default:
        return nullptr;
    }
}

GridConnections::Opened GridConnections::Reopen(int dbType) {
    AConnection* session = Session(dbType);
    return session ? Open(session, dbType) : Opened{};
}

void GridConnections::Drop(int dbType) {
    // A debugger target session on the Oracle one belongs to the debugger.
    if (dbType == DbType::Oracle) {
        if (m_oracle.GetDebuggerString().isEmpty()) {
            if (m_oracle.IsOpen())
                m_oracle.disconnect();
            m_oracle.SetBusy(0);
        }
        return;
    }
    if (AConnection* session = Session(dbType))
        session->disconnect();
}
