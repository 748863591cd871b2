#include "Kernel/PostgreSQL/APostgreSQLConnection.h"

#include "Kernel/ConnectTimeout.h"
#include "Kernel/KernelTrace.h"
#include "Kernel/PeerClosed.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "Kernel/TransactionCommand.h"
#include "platform/MessageBox.h"
#include "platform/SecretText.h"
#include "platform/StringIds.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>

namespace {

std::atomic<int> cursorCounter{0};

} // namespace

APostgreSQLConnection::APostgreSQLConnection() : AConnection(ConnectionKinds::PostgreSQL) {}

APostgreSQLConnection::~APostgreSQLConnection() {
    setCancelHandle(nullptr);
    SecretText::wipe(m_password);
}

int APostgreSQLConnection::connect(QString* user, QString* password, QString* host, QString* port,
                                   QString* database) {
    auto text = [](const QString* value) { return value ? value->toUtf8() : QByteArray(); };
    QByteArray values[] = {text(host), text(port), text(database), text(user), text(password)};
    // Empty values are skipped by libpq, which then takes its defaults. expand_dbname is 0: a
    // database name holding "=" or a URI stays a database name.
    const std::array<const char*, 7> keywords{"host", "port", "dbname", "user", "password", "client_encoding",
                                              nullptr};
    const std::array<const char*, 7> params{values[0].constData(),
                                            values[1].constData(),
                                            values[2].constData(),
                                            values[3].constData(),
                                            values[4].constData(),
                                            "UTF8",
                                            nullptr};
    setCancelHandle(nullptr);
    m_transactions.reset();
    m_connectError.clear();
    // The run is there for cancel before libpq starts: the start itself resolves the host name and
    // reads the service file, which may take long, and a cancel meanwhile ends the run's first wait.
    PgConnectRun::End end = PgConnectRun::End::Failed;
    {
        const ConnectBreak::Running running(m_connectBreak);
        m_connection.reset(PQconnectStartParams(keywords.data(), params.data(), 0));
        SecretText::wipe(values[4]);
        end = PgConnectRun::Run(m_connection.get(), std::chrono::seconds(ConnectTimeout::seconds()),
                                m_connectBreak);
    }
    if (end == PgConnectRun::End::TimedOut || end == PgConnectRun::End::Broken ||
        end == PgConnectRun::End::WaitFailed) {
        // A connect left half way is no session: what libpq said so far stays with the reason.
        const QString reason =
            end == PgConnectRun::End::TimedOut ? QStringLiteral("timeout expired")
            : end == PgConnectRun::End::Broken
                ? QCoreApplication::translate("APostgreSQLConnection", "connection attempt cancelled")
                : QString::fromLocal8Bit(std::strerror(m_connectBreak.WaitError()));
        m_connectError = GetError() + reason + u'\n';
        m_connection.reset();
    }
    if (status() == StatusBad) {
        qDebug().noquote() << "Connection to database" << GetError();
        return status();
    }
    SetMainTitles(user ? *user : QString(), database ? *database : QString());
    m_user = user ? *user : QString();
    m_password = password ? *password : QString();
    m_host = host ? *host : QString();
    m_port = port ? *port : QString();
    m_database = database ? *database : QString();
    setCancelHandle(PgCancelPtr(PQgetCancel(m_connection.get())));
    PQsetNoticeReceiver(m_connection.get(), &APostgreSQLConnection::onNotice, this);
    return status();
}

void APostgreSQLConnection::onNotice(void* connection, const PGresult* notice) {
    auto* self = static_cast<APostgreSQLConnection*>(connection);
    const QString text = QString::fromUtf8(PQresultErrorMessage(notice)).trimmed();
    if (self->m_notices != nullptr)
        self->m_notices->append(text);
    else
        KernelTrace::write("APostgreSQLConnection notice", text);
}

int APostgreSQLConnection::status() const {
    return m_connection ? int(PQstatus(m_connection.get())) : StatusBad;
}

int APostgreSQLConnection::disconnect() {
    setCancelHandle(nullptr);
    m_transactions.reset();
    m_connection.reset();
    m_connectError.clear();
    return 1;
}

void APostgreSQLConnection::display_error() {
    const QString message = GetError();
    KernelTrace::write("APostgreSQLConnection::display_error",
                       QStringLiteral("DISPLAY_ERROR has been called"));
    KernelTrace::write("APostgreSQLConnection::display_error", message);
    MessageBox::error(message);
}

int APostgreSQLConnection::CheckRunning() {
    return m_busy.refuseWhileBusy(StringId::PostgreSQLBusy) ? 1 : 0;
}

QString APostgreSQLConnection::GetError() const {
    return m_connection ? QString::fromUtf8(PQerrorMessage(m_connection.get())) : m_connectError;
}

int APostgreSQLConnection::Commit() {
    return RunTransactionCommand<APostgreSQLCursor>(this, QStringLiteral("commit"));
}

int APostgreSQLConnection::Rollback() {
    return RunTransactionCommand<APostgreSQLCursor>(this, QStringLiteral("rollback"));
}

TransactionResult APostgreSQLConnection::EndTransaction(bool commit) {
    using Outcome = TransactionResult::Outcome;
    PGconn* session = m_connection.get();
    if (session == nullptr || status() != StatusOk)
        return {Outcome::Failed, GetError().trimmed()};
    if (m_transactions.cursorsOwn(session))
        return {Outcome::NothingOpen, {}};
    const bool idle = PQtransactionStatus(session) == PQTRANS_IDLE;
    QStringList notices;
    m_notices = &notices;
    PgResultPtr result(PQexec(session, commit ? "COMMIT" : "ROLLBACK"));
    m_notices = nullptr;
    m_transactions.observe(session);
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        const char* message = result ? PQresultErrorMessage(result.get()) : "";
        return {Outcome::Failed, (*message ? QString::fromUtf8(message) : GetError()).trimmed()};
    }
    if (idle)
        return {Outcome::NothingOpen, notices.join(u'\n')};
    // The server ends a failed transaction with a rollback, whatever it was asked.
    if (commit && qstrcmp(PQcmdStatus(result.get()), "ROLLBACK") == 0)
        return {Outcome::RolledBack, {}};
    return {Outcome::Ended, {}};
}

bool APostgreSQLConnection::ClosedByServer() {
    PGconn* session = m_connection.get();
    // A status gone bad was seen by an earlier call that read the server's farewell.
    return session != nullptr && (PQstatus(session) == CONNECTION_BAD || PeerClosed(PQsocket(session)));
}

std::unique_ptr<APostgreSQLConnection> APostgreSQLConnection::clone() {
    auto copy = std::make_unique<APostgreSQLConnection>();
    QString user = m_user, password = m_password, host = m_host, port = m_port, database = m_database;
    if (copy->connect(&user, &password, &host, &port, &database) != StatusOk)
        display_error();
    return copy;
}

QStringList* APostgreSQLConnection::GetDataTypes() {
    static QStringList types;
    types = QStringList{QStringLiteral("KEINE AHNUNG")};
    return &types;
}

bool APostgreSQLConnection::cancel() {
    if (m_connectBreak.Interrupt()) {
        return true;
    }
    std::lock_guard lock(m_cancelLock);
    if (!m_cancel)
        return false;
    char message[256] = {};
    return PQcancel(m_cancel.get(), message, int(sizeof message)) == 1;
}

bool APostgreSQLConnection::BreakConnect() {
    return m_connectBreak.GiveUp();
}

void APostgreSQLConnection::setCancelHandle(PgCancelPtr handle) {
    std::lock_guard lock(m_cancelLock);
    m_cancel = std::move(handle);
}

int APostgreSQLConnection::GetUnique() {
    return ++cursorCounter;
}
