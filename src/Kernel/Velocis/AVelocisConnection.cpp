/*
 * Opens, watches and closes one ODBC session and reports its errors. connect allocates the
 * environment handle, then the connection handle on it, logs in and keeps the login texts, which
 * clone uses to open a second session. While a statement runs, a RunningStatement guard publishes
 * its handle in m_running, where BreakStatement can cancel it from another thread; m_runningLock
 * covers that one shared field.
 */
#include "Kernel/Velocis/AVelocisConnection.h"

#include "Kernel/ConnectTimeout.h"
#include "platform/MessageBox.h"
#include "platform/SecretText.h"

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The vendor's session-number call. Other driver managers lack it, so it is looked up and
// used only where it exists.
using SessionIdCall = SQLRETURN (*)(SQLHDBC, SQLINTEGER*);

SessionIdCall sessionIdCall() {
    // Looked up on the first call only; a null result is remembered too.
    static const auto call = reinterpret_cast<SessionIdCall>(dlsym(RTLD_DEFAULT, "SQLSessionId"));
    return call;
}

} // namespace

AVelocisConnection::AVelocisConnection() : AConnection(ConnectionKinds::Velocis) {}

AVelocisConnection::RunningStatement::RunningStatement(AVelocisConnection& connection, SQLHSTMT statement)
    : m_connection(connection) {
    // The lock is held just for the assignment, not while the statement runs, or a break could not
    // get in before the statement had ended. There is one slot, so guards on the same connection
    // must not overlap.
    const std::lock_guard guard(m_connection.m_runningLock);
    m_connection.m_running = statement;
}

AVelocisConnection::RunningStatement::~RunningStatement() {
    // Waits for a break that is inside SQLCancel. Once the guard is gone no break can reach the
    // handle, and its owner may free it.
    const std::lock_guard guard(m_connection.m_runningLock);
    m_connection.m_running = SQL_NULL_HSTMT;
}

void AVelocisConnection::BreakStatement() {
    const std::lock_guard guard(m_runningLock);
    if (m_running != SQL_NULL_HSTMT)
        SQLCancel(m_running);
}

AVelocisConnection::~AVelocisConnection() {
    if (m_connected)
        disconnect();
    SecretText::wipe(m_password);
}

int AVelocisConnection::connect(QString* user, QString* password, QString* server) {
    if (m_connected)
        return 1;
    m_environment = AllocOdbcHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    if (!m_environment)
        return 1;
    m_connection = AllocOdbcHandle(SQL_HANDLE_DBC, m_environment.get());
    if (!m_connection)
        return 1;
    const QString userText = user ? *user : QString();
    const QString passwordText = password ? *password : QString();
    const QString serverText = server ? *server : QString();
    // A driver without a login timeout refuses the attribute and connects as before.
    SQLSetConnectAttrW(m_connection.get(), SQL_ATTR_LOGIN_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(SQLULEN(ConnectTimeout::seconds())), 0);
    const SQLRETURN result = SQLConnectW(
        m_connection.get(), OdbcText(serverText), OdbcLength<SQLSMALLINT>(serverText), OdbcText(userText),
        OdbcLength<SQLSMALLINT>(userText), OdbcText(passwordText), OdbcLength<SQLSMALLINT>(passwordText));
    // The connection handle stays allocated after a failed login, so that ErrorBoxText can still
    // read the driver's error from it.
    if (!OdbcSucceeded(result))
        return 1;
    *GetMainUser() = userText;
    *GetMainDatabase() = serverText;
    m_user = userText;
    m_password = passwordText;
    m_server = serverText;
    m_connected = true;
    readSessionId();
    return 0;
}

void AVelocisConnection::readSessionId() {
    SQLINTEGER session = 0;
    // Without the call, or when it fails, m_sessionId keeps its earlier value, which is 0 at
    // first.
    if (SessionIdCall call = sessionIdCall(); call && OdbcSucceeded(call(m_connection.get(), &session)))
        m_sessionId = long(session);
}

int AVelocisConnection::disconnect() {
    if (!m_connected)
        return 1;
    if (m_connection)
        SQLDisconnect(m_connection.get());
    // ODBC wants the connection handle freed before the environment it was allocated on.
    m_connection.reset();
    m_environment.reset();
    m_connected = false;
    return 0;
}

void AVelocisConnection::display_error(void* statement) {
    if (const QString text = ErrorBoxText(statement); !text.isEmpty())
        MessageBox::error(text);
}

QString AVelocisConnection::ErrorBoxText(void* statement) {
    const OdbcDiagnostic diagnostic = statement ? ReadOdbcDiagnostic(SQL_HANDLE_STMT, statement)
                                                : ReadOdbcDiagnostic(SQL_HANDLE_DBC, m_connection.get());
    if (!diagnostic.isFailure())
        return {};
    // One arg call with all four texts fills the places in a single pass, so a %1 inside the
    // driver's message is not replaced. The thread id is that of the calling thread.
    return QStringLiteral("ERROR(%1, %2):%3, threadid=%4\n")
        .arg(diagnostic.state, QString::number(diagnostic.native), diagnostic.message,
             QString::number(unsigned(syscall(SYS_gettid))));
}

std::unique_ptr<AVelocisConnection> AVelocisConnection::clone() {
    auto copy = std::make_unique<AVelocisConnection>();
    QString user = m_user.trimmed(), password = m_password.trimmed(), server = m_server.trimmed();
    // The result of connect is not passed on: a copy whose login failed is returned all the same,
    // and IsConnected tells.
    copy->connect(&user, &password, &server);
    return copy;
}

QStringList* AVelocisConnection::GetDataTypes() {
    static QStringList types;
    types.clear();
    return &types;
}

bool AVelocisConnection::IsSessionLost() {
    if (!m_connection)
        return false;
    // A driver that cannot answer leaves the session counted as not lost.
    SQLUINTEGER dead = SQL_CD_FALSE;
    return SQL_SUCCEEDED(
               SQLGetConnectAttr(m_connection.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
           dead == SQL_CD_TRUE;
}
