#include "Thread/UIThreadOracleExecute.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "platform/SecretText.h"
#include "platform/Strings.h"

#include <utility>

namespace {

constexpr int StoredUnitSaved = 765;
// ORA-24344: the unit is stored, invalid.
constexpr int SuccessWithCompilationError = 24344;

} // namespace

CUIThreadOracleExecute::CUIThreadOracleExecute() = default;

CUIThreadOracleExecute::~CUIThreadOracleExecute() {
    // The run's session is gone before the run ends; this only waits for a routine that is
    // returning.
    Destroy();
}

void CUIThreadOracleExecute::InitThread(AOracleConnection* connection, StatementMaker makeStatement,
                                        DebugPreparer prepareDebug, EndHandler onEnd) {
    m_user = *connection->GetUser();
    m_password = *connection->GetPassword();
    m_database = *connection->GetDatabase();
    m_makeStatement = std::move(makeStatement);
    m_prepareDebug = std::move(prepareDebug);
    m_onEnd = std::move(onEnd);
}

void CUIThreadOracleExecute::Cancel() {
    const std::lock_guard<std::mutex> guard(m_cancelLock);
    m_cancelRequested = true;
    if (m_executing != nullptr) {
        m_executing->cancelQuery();
    }
}

void CUIThreadOracleExecute::Work() {
    Outcome outcome;
    m_statement = m_makeStatement ? std::exchange(m_makeStatement, {})() : QString();
    // The logon happens here, not on the user-interface thread: a slow or refused logon keeps
    // the window answering, and its text is reported like a server's.
    m_session = std::make_unique<AOracleConnection>();
    const int refused = m_session->connect(m_user, m_password, m_database);
    // The run's session keeps what it needs; the thread's own copy has served.
    SecretText::wipe(m_password);
    if (refused != 0) {
        outcome.lines << m_session->GetError();
    } else {
        RunStatement(*m_session, outcome);
    }
    Kill();
    if (m_onEnd) {
        m_onEnd(outcome);
    }
}

void CUIThreadOracleExecute::RunStatement(AOracleConnection& session, Outcome& outcome) {
    AOracleCursor cursor(&session, &m_statement, 0);
    int code = -1;
    {
        const std::lock_guard<std::mutex> guard(m_cancelLock);
        outcome.cancelled = m_cancelRequested;
        m_executing = outcome.cancelled ? nullptr : &cursor;
    }
    if (!outcome.cancelled) {
        code = cursor.execute();
        const std::lock_guard<std::mutex> guard(m_cancelLock);
        m_executing = nullptr;
        outcome.cancelled = m_cancelRequested;
    }
    if (!outcome.cancelled && code != 0) {
        outcome.lines << *cursor.GetErrorText();
    }
    // The server stored the unit but could not compile it: its own text says so, the errors
    // are listed after the run, and the unit is not reported as saved.
    const bool withErrors = code == 0 && cursor.get_error_code() == SuccessWithCompilationError;
    if (!outcome.cancelled && withErrors) {
        outcome.lines << *cursor.GetErrorText();
    }
    cursor.close();
    // A unit the server refused is not compiled a second time for the debugger.
    outcome.saved = !outcome.cancelled && code == 0;
    if (outcome.saved && !withErrors) {
        if (m_prepareDebug) {
            m_prepareDebug(&session);
        }
        outcome.lines << Strings::load(StoredUnitSaved);
    }
}

void CUIThreadOracleExecute::Kill() {
    if (m_session != nullptr && m_session->IsOpen() != 0) {
        m_session->disconnect();
    }
    m_session.reset();
}
