/*
 * Keeps one Oracle session: it logs on and off through OracleCallLayer, remembers the credentials
 * of a successful logon and turns the code in the logon area into a message for the user. Other
 * work on the server, such as reading the output buffer or switching the debugger, runs through
 * short-lived AOracleCursor objects that are closed before their method returns. Most calls answer
 * 0 for success, but the debugger methods answer 1. The debugger is started in two steps, first
 * the session id and then debug mode, and DeinitializeDebugger resets both.
 */
#include "Kernel/Oracle/AOracleConnection.h"

#include "Kernel/KernelTrace.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Kernel/Oracle/OracleShellHooks.h"
#include "Kernel/TransactionCommand.h"
#include "platform/MessageBox.h"
#include "platform/SecretText.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace {

// Oracle's error numbers as the logon area's rc holds them, so 1017 stands for ORA-01017.
constexpr int AccountLocked = 28000;
constexpr int PasswordExpired = 28001;
constexpr int InvalidLogon = 1017;
// The connect string stored for a logon without one.
const QString EmptyConnectString(8, QLatin1Char(' '));

const QString EnableOutputBlock = QStringLiteral("BEGIN    sys.dbms_output.enable; END;");
// :1 takes the line and :2 the status, in the order in which ShowOutput binds its buffers. The
// block catches its own exceptions, so execute still succeeds then and only the status 99 tells of
// the failure.
const QString GetLineBlock = QStringLiteral(
    "DECLARE    cVar VARCHAR2(2000) := '';    nStatus FLOAT := 1; BEGIN    sys.dbms_output.get_line(cVar, "
    "nStatus);    :1 := cVar;    :2 := nStatus; EXCEPTION    WHEN OTHERS THEN    :1 := 'Ende';    :2 := 99; "
    "END;");
const QString InitializeDebuggerBlock = QStringLiteral("BEGIN    :1 := DBMS_DEBUG.INITIALIZE(NULL); END;");
const QString DebugOnBlock = QStringLiteral("BEGIN   DBMS_DEBUG.DEBUG_ON; END;");
const QString DebugOffBlock = QStringLiteral("BEGIN   DBMS_DEBUG.DEBUG_OFF; END;");
// get_line's status of a line read, and of no line left.
const QString LineRead = QStringLiteral("0");
const QString NoLineLeft = QStringLiteral("1");

// A buffer of 4096 blanks for a cursor to fill. Callers that compare or keep a short value, such
// as the status or the debug session id, trim it first.
QString blanks() {
    return QString(4096, QLatin1Char(' '));
}

void trace(const char* where, const QString& text) {
    KernelTrace::write(where, text);
}

} // namespace

AOracleConnection::AOracleConnection()
    : AConnection(ConnectionKinds::Oracle), m_lda(OracleCallLayer::instance().newLogonArea()) {}

AOracleConnection::~AOracleConnection() {
    // Only a session that is still open is logged off, so one that its owner has already
    // disconnected is left alone.
    if (m_open && disconnect() != 0)
        display_error();
    SecretText::wipe(m_password);
}

// Gives 0 on success, -1 when a session is already open and otherwise the logon's error code.
// User, password and database are kept only after a successful logon, so clone logs on with values
// that have worked.
int AOracleConnection::connect(const QString& user, const QString& password, const QString& connectString) {
    trace("AOracleConnection::connect", QStringLiteral("Try to connect to Oracle"));
    const QString trimmed = connectString.trimmed();
    m_debuggerInitialized = 0;
    m_debugSessionId.clear();
    *GetMainUser() = user;
    *GetMainDatabase() = connectString;
    if (m_open) {
        trace("AOracleConnection::connect", QStringLiteral("Connection already established"));
        return -1;
    }
    // The trimmed string is what reaches the server: the eight blanks stored for an empty connect
    // string become empty again here when clone passes them in.
    const int code = OracleCallLayer::instance().logon(*m_lda, user, password, trimmed);
    if (code != 0) {
        trace("AOracleConnection::connect",
              QStringLiteral("Error while connecting to Oracle ErrorCode : %1").arg(code));
        return code;
    }
    // A loss noted for an earlier session says nothing about this new one.
    m_sessionLost.store(false);
    m_user = user;
    m_password = password;
    m_database = connectString.isEmpty() ? EmptyConnectString : connectString;
    m_open = 1;
    trace("AOracleConnection::connect", QStringLiteral("Connection successfully established"));
    return 0;
}

// Gives 0 when logged off, -2 when no session was open and otherwise the logoff's code; in that
// last case the session stays marked as open, so the call can be repeated.
int AOracleConnection::disconnect() {
    trace("AOracleConnection::disconnect", QStringLiteral("Try to disconnect from Oracle"));
    // This has to come before the logoff, as it may send an ALTER SESSION that needs the session.
    // Without an open session it returns at once.
    SetPlsqlDebug(0);
    m_plsqlDebug = 0;
    if (!m_open)
        return -2;
    const int result = OracleCallLayer::instance().logoff(*m_lda);
    if (result != 0) {
        display_error();
        trace("AOracleConnection::disconnect", QStringLiteral("Error while disconnecting from Oracle"));
    } else {
        m_open = 0;
        trace("AOracleConnection::disconnect", QStringLiteral("Connection closed"));
    }
    return result;
}

// Turns the logon area's current code into text. Code 0 gives an empty string, on which
// display_error shows no box.
QString AOracleConnection::GetError() const {
    const int code = m_lda->rc;
    if (code == 0) {
        trace("AOracleConnection::display_error", QStringLiteral("BUT NO ERROR DETECTED"));
        return {};
    }
    QString text;
    // An expired password is the user's to change, not a locked account for the administrator.
    if (code == AccountLocked)
        text = Strings::load(StringId::OracleAccountLocked);
    else if (code == InvalidLogon || code == PasswordExpired)
        text = Strings::load(StringId::OraclePasswordWrong);
    else
        text = OracleCallLayer::instance().errorMessage(*m_lda, code);
    // Message templates can hold unfilled %s marks. The form with its trailing blank goes first,
    // so "a %s b" becomes "a b" and not "a  b" with two blanks.
    text.remove(QStringLiteral("%s "));
    text.remove(QStringLiteral("%s"));
    trace("AOracleConnection::display_error", text);
    return text;
}

void AOracleConnection::display_error() {
    trace("AOracleConnection::display_error", QStringLiteral("DISPLAY_ERROR has been called"));
    const QString text = GetError();
    if (!text.isEmpty())
        MessageBox::error(text);
}

// For a code the caller holds itself, such as the one connect returned to clone. It shows the
// library's message as it stands, without the special logon texts of GetError.
void AOracleConnection::display_error(int code) {
    trace("AOracleConnection::display_error(nCode)", QStringLiteral("DISPLAY_ERROR has been called"));
    MessageBox::error(OracleCallLayer::instance().errorMessage(*m_lda, code));
}

// Gives 1 after telling the user that the session is busy, so the caller can drop its own request;
// 0 lets it go on.
int AOracleConnection::CheckRunning() {
    if (!m_busy.isBusy())
        return 0;
    ShowBusyMessage(StringId::OracleBusy);
    return 1;
}

void AOracleConnection::BreakStatement() {
    // A logon under way (the session logged on again) is broken for itself alone: the next one
    // logs on as usual.
    OracleCallLayer& calls = OracleCallLayer::instance();
    // The running statement is cancelled only when there was no logon to break.
    if (!calls.breakLogon(*m_lda))
        calls.cancelSession(*m_lda);
}

bool AOracleConnection::IsSessionLost() {
    return m_sessionLost.load();
}

void AOracleConnection::NoteCallResult(int code) {
    // The session killed, its connection lost or closed, or not logged on any more.
    constexpr int Killed = 28, NotLoggedOn = 1012, EndOfChannel = 3113, NotConnected = 3114,
                  LostContact = 3135;
    // These codes can only raise the flag. Any other code, 0 included, leaves it as it is, and the
    // next successful logon in connect lowers it.
    if (code == Killed || code == NotLoggedOn || code == EndOfChannel || code == NotConnected ||
        code == LostContact)
        m_sessionLost.store(true);
}

bool AOracleConnection::BreakConnect() {
    return OracleCallLayer::instance().giveUpLogon(*m_lda);
}

int AOracleConnection::Commit() {
    return RunTransactionCommand<AOracleCursor>(this, QStringLiteral("commit"));
}

int AOracleConnection::Rollback() {
    return RunTransactionCommand<AOracleCursor>(this, QStringLiteral("rollback"));
}

// Logs on a second, separate session with the credentials of source, or of this connection when
// source is null. A failed logon is shown to the user, yet the object is still returned, never
// null but not open, so the caller has to check it.
std::unique_ptr<AOracleConnection> AOracleConnection::clone(AOracleConnection* source) {
    const AOracleConnection& from = source ? *source : *this;
    auto copy = std::make_unique<AOracleConnection>();
    const int code = copy->connect(from.m_user, from.m_password, from.m_database);
    if (code != 0)
        copy->display_error(code);
    return copy;
}

const QString& AOracleConnection::ReadSessionUser() {
    // Running the query can change rc, from which GetError takes its message. The logon's code is
    // saved here and put back below, so that a later GetError still speaks of the logon.
    const int logonCode = m_lda->rc;
    QString text = QStringLiteral("SELECT USER FROM DUAL");
    QString user = blanks();
    AOracleCursor cursor(this, &text, 0);
    // Each step runs only if the one before it gave 0; a failure at any of them leaves the session
    // user empty.
    const bool read = cursor.describeSelect(this, &user) == 0 && cursor.execute() == 0 && cursor.fetch() == 0;
    cursor.close();
    m_sessionUser = read ? user : QString();
    m_lda->rc = logonCode;
    return m_sessionUser;
}

bool AOracleConnection::runQuietly(const QString& statement) {
    // The cursor takes a pointer to a modifiable string, hence the copy of the constant.
    QString text = statement;
    AOracleCursor cursor(this, &text, 0);
    const bool executed = cursor.execute() == 0;
    cursor.close();
    return executed;
}

void AOracleConnection::SetOutputEnable() {
    // The flag is raised only when the block ran, so a failed attempt is repeated at the next
    // call.
    if (m_outputEnabled == 0 && runQuietly(EnableOutputBlock))
        m_outputEnabled = 1;
}

void AOracleConnection::ShowOutput() {
    // get_line answers 0 with a line, 1 when none is left; the block's exception branch answers
    // 99 with the line "Ende". Anything but 0 ends the loop, so a failing block cannot keep it
    // going.
    QString status = LineRead;
    while (status == LineRead) {
        QString line = blanks();
        status = blanks();
        QString text = GetLineBlock;
        AOracleCursor cursor(this, &text, 0);
        cursor.bindOutput(&line);
        cursor.bindOutput(&status);
        if (cursor.execute() != 0) {
            cursor.close();
            return;
        }
        // Blanks left around the status would make it differ from LineRead and end the loop after
        // the first line.
        status = status.trimmed();
        // Status 0 and status 99 both bring a line to write, so "Ende" appears in the output
        // before the loop stops; with 1 there is no line.
        if (status != NoLineLeft)
            OracleShellHooks::writeOutputLine(line);
        cursor.close();
    }
}

void AOracleConnection::SetPlsqlDebug(int on) {
    // Nothing is sent without a session or when the mode is already as asked, which lets
    // disconnect call this without a check of its own.
    if (!m_open || on == m_plsqlDebug)
        return;
    m_plsqlDebug = on;
    QString text = on ? QStringLiteral("ALTER SESSION SET PLSQL_DEBUG = true")
                      : QStringLiteral("ALTER SESSION SET PLSQL_DEBUG = false");
    AOracleCursor cursor(this, &text, 0);
    if (cursor.execute() != 0)
        cursor.display_error();
    cursor.close();
}

int AOracleConnection::InitializeDebugger() {
    // The session id must exist before debug mode goes on; if the first step fails, the second is
    // not tried and the result is 0.
    return InitializeDebugSession() != 0 && SwitchDebugOn() != 0 ? 1 : 0;
}

int AOracleConnection::InitializeDebugSession() {
    // An id already obtained is kept, so repeated calls do not initialize the debugger a second
    // time.
    if (m_debuggerInitialized || !m_debugSessionId.isEmpty())
        return 1;
    QString id = blanks();
    QString text = InitializeDebuggerBlock;
    AOracleCursor cursor(this, &text, 1);
    cursor.bindOutput(&id);
    const bool executed = cursor.execute() == 0;
    cursor.close();
    if (!executed)
        return 0;
    // Trimmed because a non-empty id marks the session as initialized, and leftover blanks would
    // count as content.
    m_debugSessionId = id.trimmed();
    return 1;
}

int AOracleConnection::SwitchDebugOn() {
    // DEBUG_ON is sent once; only DeinitializeDebugger makes another call send it again.
    if (m_debuggerInitialized)
        return 1;
    QString debugOn = DebugOnBlock;
    AOracleCursor on(this, &debugOn, 1);
    on.execute();
    on.close();
    OracleShellHooks::setDebugMode(1);
    m_debuggerInitialized = 1;
    return 1;
}

int AOracleConnection::DeinitializeDebugger() {
    // Debug mode was never switched on, so there is nothing to turn off on the server; dropping
    // the id makes the next InitializeDebugSession fetch a new one.
    if (!m_debuggerInitialized) {
        m_debugSessionId.clear();
        return 1;
    }
    OracleShellHooks::setDebugMode(0);
    QString text = DebugOffBlock;
    AOracleCursor cursor(this, &text, 1);
    cursor.execute();
    cursor.close();
    // Both marks have to go: with either left, InitializeDebugSession would return early and keep
    // the old state.
    m_debuggerInitialized = 0;
    m_debugSessionId.clear();
    return 1;
}

// The list is built at the first call and shared by all connections. The pointer stays valid until
// the program ends, and the caller must not delete it.
const QStringList* AOracleConnection::GetDataTypes() {
    static const QStringList types{
        QStringLiteral("CHAR"), QStringLiteral("DATE"),     QStringLiteral("INTEGER"),
        QStringLiteral("LONG"), QStringLiteral("LONG RAW"), QStringLiteral("NUMBER"),
        QStringLiteral("RAW"),  QStringLiteral("ROWID"),    QStringLiteral("VARCHAR2")};
    return &types;
}
