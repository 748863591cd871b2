/*
 * Opens, finds and ends the window's own database sessions, one member object per system. LoginOf
 * copies the login values out of a connection, and Open uses such a copy to log on the member of
 * the same system. Reopen joins the two by reading the login back from the member itself. Session
 * maps a DB type to its member, and both Reopen and Drop rely on it.
 */
#include "Grid/GridConnections.h"

#include "Kernel/ConnectionIds.h"

namespace {

// The cast is unchecked at run time, so the DB type is compared first. A null connection or one of
// another system gives null, which leaves the login unknown.
template <class Connection> Connection* as(AConnection* given, int dbType) {
    return given && given->GetDBType() == dbType ? static_cast<Connection*>(given) : nullptr;
}

// Copies, so that the own session never writes into the node's texts.
QString copy(const QString* text) {
    // A missing text becomes an empty one, so later code can test for empty and needs no null
    // check.
    return text ? *text : QString();
}

} // namespace

// The type is set in every case, but known turns true only when the connection matches it. Open
// refuses a login that is not known.
GridConnections::Login GridConnections::LoginOf(AConnection* given, int dbType) {
    Login login;
    login.dbType = dbType;
    switch (dbType) {
    case DbType::Oracle:
        if (auto* oracle = as<AOracleConnection>(given, dbType)) {
            login.known = true;
            login.user = copy(oracle->GetUser());
            login.password = copy(oracle->GetPassword());
            login.database = copy(oracle->GetDatabase());
        }
        break;
    case DbType::MySql:
        if (auto* mySql = as<AMySqlConnection>(given, dbType)) {
            login.known = true;
            login.host = copy(mySql->GetHost());
            login.user = copy(mySql->GetUser());
            login.password = copy(mySql->GetPassword());
            login.port = copy(mySql->GetPort());
            login.database = copy(mySql->GetDatabase());
        }
        break;
    case DbType::Velocis:
        if (auto* velocis = as<AVelocisConnection>(given, dbType)) {
            login.known = true;
            login.user = copy(velocis->GetUser());
            login.password = copy(velocis->GetPassword());
            // For this system the connection's database text travels in the server field, which is
            // where Open reads it for the logon.
            login.server = copy(velocis->GetDatabase());
        }
        break;
    case DbType::Interbase:
        if (auto* interbase = as<AInterbaseConnection>(given, dbType)) {
            login.known = true;
            login.user = copy(interbase->GetUser());
            login.password = copy(interbase->GetPassword());
            // This system is reached by its connect text; the host, port and database fields stay
            // empty. The role may be empty too, and Open chooses the logon call by that.
            login.connect = copy(interbase->GetConnect());
            login.role = copy(interbase->GetRole());
        }
        break;
    case DbType::PostgreSQL:
        if (auto* postgreSQL = as<APostgreSQLConnection>(given, dbType)) {
            login.known = true;
            login.user = copy(postgreSQL->GetUser());
            login.password = copy(postgreSQL->GetPassword());
            login.host = copy(postgreSQL->GetHost());
            login.port = copy(postgreSQL->GetPort());
            login.database = copy(postgreSQL->GetDatabase());
        }
        break;
    case DbType::MSSQL:
        if (auto* msSql = as<AMSSQLConnection>(given, dbType)) {
            login.known = true;
            login.server = copy(msSql->GetServer());
            login.user = copy(msSql->GetUser());
            login.password = copy(msSql->GetPassword());
            login.secure = msSql->GetSecure();
        }
        break;
    default:
        break;
    }
    return login;
}

GridConnections::Opened GridConnections::Open(const Login& given) {
    Opened opened;
    // No session is touched here. The caller gets a null connection with an empty error text,
    // unlike a refused logon, which carries the client's message.
    if (!given.known)
        return opened;
    // The client calls take their texts by pointer: they get copies of their own.
    Login login = given;
    // Returns a copy of the result whose connection is still null, because each case sets the
    // connection only after its last check has passed.
    auto fail = [&](const QString& error) {
        opened.error = error;
        return opened;
    };
    switch (login.dbType) {
    case DbType::Oracle:
        // The old session ends before the new logon, here and in the other cases, so after a
        // failed logon the earlier session is not available either.
        m_oracle.disconnect();
        if (m_oracle.connect(login.user, login.password, login.database) != 0)
            return fail(m_oracle.GetError());
        opened.connection = &m_oracle;
        return opened;
    case DbType::MySql:
        m_mySql.disconnect();
        // Any non-zero result counts as a failure, as it does for the other systems except
        // Interbase.
        if (m_mySql.connect(&login.host, &login.user, &login.password, &login.port))
            return fail(m_mySql.GetError());
        // The window works in the node's database, as the node does.
        if (!login.database.isEmpty() && !m_mySql.SelectDatabase(login.database))
            return fail(m_mySql.GetError());
        opened.connection = &m_mySql;
        return opened;
    case DbType::Velocis:
        m_velocis.disconnect();
        // The error text is read from the connection handle through the ODBC diagnostics, so it
        // has to be fetched before another call on that handle replaces it.
        if (m_velocis.connect(&login.user, &login.password, &login.server) != 0)
            return fail(ReadOdbcDiagnostic(SQL_HANDLE_DBC, m_velocis.GetConnectionHandle()).message);
        opened.connection = &m_velocis;
        return opened;
    case DbType::Interbase: {
        m_interbase.disconnect();
        // The result is read the other way round here: zero means that the attach failed. An empty
        // role takes the call without a role argument instead of passing an empty one.
        const int attached =
            login.role.isEmpty()
                ? m_interbase.connect(&login.user, &login.password, &login.connect, 0)
                : m_interbase.connect(&login.user, &login.password, &login.connect, &login.role, 0);
        if (attached == 0)
            return fail(m_interbase.GetError());
        opened.connection = &m_interbase;
        return opened;
    }
    case DbType::PostgreSQL:
        m_postgreSQL.disconnect();
        if (m_postgreSQL.connect(&login.user, &login.password, &login.host, &login.port, &login.database) !=
            0)
            return fail(m_postgreSQL.GetError());
        opened.connection = &m_postgreSQL;
        return opened;
    case DbType::MSSQL:
        m_msSql.disconnect();
        if (m_msSql.connect(&login.server, &login.user, &login.password, login.secure, 0) != 0)
            return fail(m_msSql.GetError());
        opened.connection = &m_msSql;
        return opened;
    default:
        return opened;
    }
}

// The pointer refers to a member, so it stays valid as long as this object lives and must not be
// deleted by the caller.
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
    // The login is copied out completely before Open disconnects the same session, so the logon
    // does not depend on what the session keeps afterwards. An unknown DB type gives an empty
    // result without an error text.
    return session ? Open(LoginOf(session, dbType)) : Opened{};
}

void GridConnections::Drop(int dbType) {
    // A debugger target session on the Oracle one belongs to the debugger.
    if (dbType == DbType::Oracle) {
        // A debugger text leaves both the connection and its busy flag as they are. Without one,
        // the busy flag is cleared even when the session was not open.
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
