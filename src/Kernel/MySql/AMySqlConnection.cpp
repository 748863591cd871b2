#include "Kernel/MySql/AMySqlConnection.h"

#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/MySql/MySqlErrorBox.h"
#include "Kernel/PeerClosed.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/TransactionCommand.h"
#include "platform/SecretText.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <thread>

AMySqlConnection::AMySqlConnection() : AConnection(ConnectionKinds::MySql), m_handle(NewMySqlHandle()) {}

AMySqlConnection::~AMySqlConnection() {
    if (m_connected && disconnect() == 1)
        display_error();
    SecretText::wipe(m_password);
}

bool AMySqlConnection::connect(QString* host, QString* user, QString* password, QString* port) {
    if (m_connected)
        return false;
    m_host = host ? *host : QString();
    m_user = user ? *user : QString();
    m_password = password ? *password : QString();
    m_port = port ? *port : QString();
    m_database.clear();
    if (!m_handle)
        m_handle = NewMySqlHandle();
    if (!m_handle)
        return true;
    bool isNumber = false;
    const unsigned int portNumber = m_port.toUInt(&isNumber);
    QByteArray password8 = m_password.toUtf8();
    m_connectError.clear();
    const MySqlConnectEnd end =
        ConnectMySql(m_handle, m_host.toUtf8(), m_user.toUtf8(), password8, isNumber ? portNumber : 0,
                     m_readTimeout, m_tls, &m_connectBreak);
    SecretText::wipe(password8);
    m_connected = end == MySqlConnectEnd::Connected;
    if (end == MySqlConnectEnd::Broken)
        m_connectError = QCoreApplication::translate("AMySqlConnection", "connection attempt cancelled");
    else if (end == MySqlConnectEnd::WaitFailed)
        m_connectError = QString::fromLocal8Bit(std::strerror(m_connectBreak.WaitError()));
    SetMainTitles(m_user, m_host);
    m_threadId = m_connected ? mysql_thread_id(m_handle.get()) : 0;
    return !m_connected;
}

int AMySqlConnection::disconnect() {
    if (!m_connected)
        return 0;
    // mysql_close frees the handle and reports nothing; a new handle keeps the object usable.
    m_handle = NewMySqlHandle();
    m_connected = false;
    m_threadId = 0;
    return 0;
}

void AMySqlConnection::display_error() {
    ShowMySqlError(GetError());
}

QString AMySqlConnection::GetError() const {
    if (!m_connectError.isEmpty())
        return m_connectError;
    return m_handle ? QString::fromUtf8(mysql_error(m_handle.get())) : QString();
}

bool AMySqlConnection::runDatabaseStatement(const char* verb, const QString& name, QString* error) {
    if (name.isEmpty())
        return false;
    QString statement = QString::fromLatin1(verb) + SqlIdentifier::backtickQuoted(name);
    AMySqlCursor cursor(this, &statement, 0);
    const bool sent = *cursor.GetErrorCode() == QLatin1String("0");
    const bool ran = sent && cursor.execute() == 0;
    if (!ran && error)
        *error = *cursor.GetErrorText();
    cursor.close();
    return ran;
}

bool AMySqlConnection::CreateDatabase(const QString& name, QString* error) {
    return runDatabaseStatement("CREATE DATABASE ", name, error);
}

bool AMySqlConnection::DropDatabase(const QString& name, QString* error) {
    return runDatabaseStatement("DROP DATABASE ", name, error);
}

bool AMySqlConnection::SelectDatabase(const QString& name) {
    AwaitBreaks();
    if (!m_connected || !m_handle || mysql_select_db(m_handle.get(), name.toUtf8().constData()) != 0)
        return false;
    m_database = name;
    return true;
}

bool AMySqlConnection::Commit() {
    return RunTransactionCommand<AMySqlCursor>(this, QStringLiteral("commit")) == 1;
}

bool AMySqlConnection::Rollback() {
    return RunTransactionCommand<AMySqlCursor>(this, QStringLiteral("rollback")) == 1;
}

bool AMySqlConnection::InTransaction() const {
    if (!m_connected || !m_handle)
        return false;
    unsigned int status = 0;
    if (mariadb_get_infov(m_handle.get(), MARIADB_CONNECTION_SERVER_STATUS, &status) != 0)
        return false;
    return (status & SERVER_STATUS_IN_TRANS) != 0;
}

TransactionResult AMySqlConnection::EndTransaction(bool commit) {
    using Outcome = TransactionResult::Outcome;
    if (!m_connected || !m_handle)
        return {Outcome::Failed, GetError().trimmed()};
    if (!InTransaction())
        return {Outcome::NothingOpen, {}};
    const char* statement = commit ? "COMMIT" : "ROLLBACK";
    AwaitBreaks();
    if (mysql_real_query(m_handle.get(), statement, static_cast<unsigned long>(qstrlen(statement))) != 0)
        return {Outcome::Failed, GetError().trimmed()};
    return {Outcome::Ended, {}};
}

namespace {

// A KILL QUERY of one session over a session of its own, with copies of the login.
struct QueryKill {
    QByteArray host;
    QByteArray user;
    QByteArray password;
    unsigned int port = 0;
    MySqlTls tls;
    unsigned long threadId = 0;

    bool Send() const {
        MySqlPtr killer = NewMySqlHandle();
        if (threadId == 0 || !killer ||
            ConnectMySql(killer, host, user, password, port, 0, tls) != MySqlConnectEnd::Connected)
            return false;
        const QByteArray kill = "KILL QUERY " + QByteArray::number(qulonglong(threadId));
        return mysql_real_query(killer.get(), kill.constData(), static_cast<unsigned long>(kill.size())) == 0;
    }
};

QueryKill KillOf(const QString& host, const QString& user, const QString& password, const QString& port,
                 const MySqlTls& tls, unsigned long threadId) {
    bool isNumber = false;
    const unsigned int number = port.toUInt(&isNumber);
    return {host.toUtf8(), user.toUtf8(), password.toUtf8(), isNumber ? number : 0, tls, threadId};
}

// The kills of every session still on their way. The program ends only once they have landed:
// the client library's and its TLS library's global state go when the process exits, and a kill
// still logging in would work on what they freed. Kept for the whole run, so that no kill ever
// finds it gone.
BreaksInFlight& KillsOfEverySession() {
    static BreaksInFlight* const kills = [] {
        auto* inFlight = new BreaksInFlight;
        // Registered after the first connection object set the client library up (and with it
        // the clean-up of its TLS library), so this runs first when the process exits.
        std::atexit([] { KillsOfEverySession().AwaitNone(); });
        return inFlight;
    }();
    return *kills;
}

} // namespace

bool AMySqlConnection::CancelQuery() {
    return KillOf(m_host, m_user, m_password, m_port, m_tls, m_threadId).Send();
}

bool AMySqlConnection::BreakConnect() {
    return m_connectBreak.GiveUp();
}

void AMySqlConnection::BreakStatement() {
    if (m_connectBreak.Interrupt())
        return;
    // The kill logs in first: on a thread of its own, so that the window does not wait for the
    // server, and with copies of the login, so that the connection may go meanwhile.
    m_breaks->Begin();
    BreaksInFlight& everySession = KillsOfEverySession();
    everySession.Begin();
    std::thread([kill = KillOf(m_host, m_user, m_password, m_port, m_tls, m_threadId), breaks = m_breaks,
                 &everySession] {
        kill.Send();
        breaks->End();
        everySession.End();
    }).detach();
}

std::optional<long long> AMySqlConnection::AffectedRows() const {
    if (!m_handle)
        return std::nullopt;
    const my_ulonglong rows = mysql_affected_rows(m_handle.get());
    if (rows == static_cast<my_ulonglong>(-1))
        return std::nullopt;
    return static_cast<long long>(rows);
}

bool AMySqlConnection::ClosedByServer() {
    return m_connected && m_handle && PeerClosed(int(mysql_get_socket(m_handle.get())));
}

bool AMySqlConnection::IsSessionLost() {
    if (!m_handle)
        return false;
    // Server gone away, lost during a query, the session killed by another one.
    constexpr unsigned ServerGone = 2006, ServerLost = 2013, ConnectionKilled = 1927;
    const unsigned code = mysql_errno(m_handle.get());
    return code == ServerGone || code == ServerLost || code == ConnectionKilled;
}
