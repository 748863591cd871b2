#include "Kernel/MSSQL/AMSSQLConnection.h"

#include "Kernel/MSSQL/AMSSQLCursor.h"
#include "Kernel/MSSQL/AMSSQLError.h"
#include "Kernel/MSSQL/MSSQLMessages.h"
#include "Kernel/PeerClosed.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/TransactionCommand.h"
#include "platform/MessageBox.h"
#include "platform/SecretText.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <sybdb.h>
#include <sybfront.h>

namespace {

// Seconds a login may take.
constexpr int LoginTimeout = 5;
const char* const ApplicationName = "KorvaneSQL";

} // namespace

AMSSQLConnection::AMSSQLConnection() : AConnection(ConnectionKinds::MSSQL) {}

AMSSQLConnection::~AMSSQLConnection() {
    if (m_connected)
        disconnect();
    SecretText::wipe(m_password);
}

int AMSSQLConnection::connect(QString* server, QString* user, QString* password, int secure, int showErrors) {
    if (m_connected)
        return 0;
    SetSecurityNTConnection(secure);
    m_showErrors = showErrors;
    AMSSQLError& record = AMSSQLError::of(nullptr);
    const QString version = DbLibrary::initialise();
    const QString serverName = server ? *server : QString();
    const QString userName = user ? *user : QString();
    const QString passwordText = password ? *password : QString();
    if (version.isEmpty()) {
        m_connected = 0;
        record.SetIsMsgHandlerError(true);
        record.SetMessageText(QStringLiteral("Library konnte nicht geladen werden!"));
        display_error("");
    } else {
        SetLibVersion(version);
        dbsetlogintime(LoginTimeout);
        m_login.reset(dblogin());
        // Integrated security: FreeTDS logs in with the user's Kerberos ticket when it is given
        // no user name, so neither user nor password goes into the login record.
        if (!m_ntSecurity) {
            DBSETLUSER(m_login.get(), userName.toUtf8().constData());
            DBSETLPWD(m_login.get(), passwordText.toUtf8().constData());
        }
        DBSETLAPP(m_login.get(), ApplicationName);
        DBSETLCHARSET(m_login.get(), "UTF-8");
        {
            const DbLibrary::LoginScope login;
            m_process.reset(dbopen(m_login.get(), serverName.toUtf8().constData()));
        }
        if (m_process) {
            m_connected = 1;
            DbLibrary::watchInterrupts(m_process.get());
        } else {
            m_connected = 0;
            display_error(Strings::load(StringId::MSSQLLoginFailed).toUtf8().constData());
        }
    }
    m_server = serverName;
    m_user = userName;
    m_password = passwordText;
    m_secure = secure;
    return m_connected ? 0 : 1;
}

int AMSSQLConnection::disconnect() {
    if (!m_connected)
        return 0;
    m_process.reset();
    m_connected = 0;
    return 1;
}

void AMSSQLConnection::display_error(const char* text) {
    const QString given = QString::fromUtf8(text ? text : "");
    if (!given.isEmpty()) {
        MessageBox::error(given);
        return;
    }
    AMSSQLError& record = ErrorRecord();
    QString message;
    if (record.GetIsErrHandlerError())
        message = MSSQLMessages::libraryError(record, MSSQLMessages::Prefer::OsError);
    else if (record.GetIsMsgHandlerError())
        message = MSSQLMessages::serverMessage(record);
    else
        return;
    if (m_showErrors == 1)
        MessageBox::error(message);
    record.CleanAll();
}

QString AMSSQLConnection::GetError() {
    AMSSQLError& record = ErrorRecord();
    QString text;
    if (record.GetIsErrHandlerError())
        text = record.GetHasOsError() ? record.GetErrorText() + record.GetOsMessageText()
                                      : record.GetDbMessageText();
    else if (record.GetIsMsgHandlerError())
        text = MSSQLMessages::serverMessage(record);
    else
        return {};
    record.CleanAll();
    return text;
}

AMSSQLError& AMSSQLConnection::ErrorRecord() const {
    return AMSSQLError::of(m_connected ? m_process.get() : nullptr);
}

int AMSSQLConnection::CheckRunning() {
    return m_busy.refuseWhileBusy(StringId::MSSQLBusy) ? 1 : 0;
}

bool AMSSQLConnection::setDb(QString* name, QString* message) {
    QString statement = QStringLiteral("USE ") + SqlIdentifier::bracketQuoted(name ? *name : QString());
    AMSSQLCursor cursor(this, &statement, 0, 0);
    const bool current = cursor.GetStatus() != 0 && cursor.execute() == 0;
    if (!current && message != nullptr) {
        *message = *cursor.getLastMessage();
    }
    cursor.close();
    return current;
}

bool AMSSQLConnection::setDb(const char* name) {
    QString text = QString::fromUtf8(name ? name : "");
    return setDb(&text);
}

int AMSSQLConnection::Commit() {
    return RunTransactionCommand<AMSSQLCursor>(this, QStringLiteral("commit"), 0);
}

int AMSSQLConnection::Rollback() {
    return RunTransactionCommand<AMSSQLCursor>(this, QStringLiteral("rollback"), 0);
}

int AMSSQLConnection::TransactionCount() {
    QString statement = QStringLiteral("SELECT @@TRANCOUNT");
    AMSSQLCursor cursor(this, &statement, 0, 0);
    QString count(16, u' ');
    cursor.describeSelect(this, &count);
    bool number = false;
    const int open = cursor.execute() == 0 && cursor.fetch() == 0 ? count.trimmed().toInt(&number) : -1;
    cursor.close();
    return number ? open : -1;
}

TransactionResult AMSSQLConnection::EndTransaction(bool commit) {
    using Outcome = TransactionResult::Outcome;
    const int open = TransactionCount();
    if (open < 0)
        return {Outcome::Failed, GetError().trimmed()};
    if (open == 0)
        return {Outcome::NothingOpen, {}};
    for (int level = commit ? open : 1; level > 0; --level) {
        QString statement = commit ? QStringLiteral("commit") : QStringLiteral("rollback");
        AMSSQLCursor cursor(this, &statement, 0, 0);
        const bool ended = cursor.execute() == 0;
        const QString message = *cursor.getLastMessage();
        cursor.close();
        if (!ended)
            return {Outcome::Failed, message.isEmpty() ? GetError().trimmed() : message};
    }
    return {Outcome::Ended, {}};
}

std::unique_ptr<AMSSQLConnection> AMSSQLConnection::clone(AMSSQLConnection* model) {
    auto copy = std::make_unique<AMSSQLConnection>();
    QString server = m_server, user = m_user, password = m_password;
    const int secure = model ? model->GetSecurityNTConnection() : m_ntSecurity;
    if (copy->connect(&server, &user, &password, secure, 1) != 0)
        display_error("");
    return copy;
}

bool AMSSQLConnection::ClosedByServer() {
    return m_process && !dbdead(m_process.get()) && PeerClosed(dbiordesc(m_process.get()));
}

bool AMSSQLConnection::IsSessionLost() {
    return m_process && dbdead(m_process.get());
}
