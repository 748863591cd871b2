#pragma once

#include "Kernel/AConnection.h"
#include "Kernel/BusyState.h"
#include "Kernel/Oracle/OracleCallLayer.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

// An Oracle session through the Oracle call layer. Besides the common protocol it offers commit
// and rollback, a second session with the same login, the server output of DBMS_OUTPUT, the
// session's PL/SQL debug switch and a DBMS_DEBUG target session for the debugger.
class AOracleConnection : public AConnection {
public:
    AOracleConnection();
    ~AOracleConnection() override;

    // 0 success, the Oracle code of the failed logon, or -1 when already logged on. A logon that
    // succeeded with a warning (a password about to expire) answers 0 and GetError holds it.
    int connect(const QString& user, const QString& password, const QString& connectString);
    // 0 success, -2 when not logged on, else the Oracle code (shown).
    int disconnect() override;
    // The text of the last logon-level error in an error box.
    void display_error() override;
    // The message of the given code in an error box.
    void display_error(int code);
    QString GetError() const;
    int CheckRunning() override;
    // Breaks the statement that runs on the session, whichever cursor sent it; from any thread.
    // The statement then fails with ORA-01013.
    // A logon under way (logging on again) is broken at the server instead, for that logon only.
    void BreakStatement() override;
    bool BreakConnect() override;
    // A call since the last logon failed because the server had closed the session (killed it,
    // lost its connection).
    bool IsSessionLost() override;
    // The code a call on the session answered; from the session's thread.
    void NoteCallResult(int code);

    int Commit();
    int Rollback();
    // A new session with the source's login (this connection's when null); a failed logon is
    // shown and the connection is returned not open.
    std::unique_ptr<AOracleConnection> clone(AOracleConnection* source);

    void SetOutputEnable();
    // Writes the session's waiting DBMS_OUTPUT lines to the output window.
    void ShowOutput();
    void SetPlsqlDebug(int on);
    int GetPlsqlDebug() const { return m_plsqlDebug; }
    // Both steps below.
    int InitializeDebugger();
    // The target's debug session id (GetDebuggerString); debugging is not on yet, so a debugger
    // can attach before any program waits for it. 1 when the id was given.
    int InitializeDebugSession();
    // DEBUG_ON: from now on every PL/SQL block of the session waits for the debugger.
    int SwitchDebugOn();
    int DeinitializeDebugger();
    const QString& GetDebuggerString() const { return m_debugSessionId; }
    int IsOpen() const { return m_open; }
    // The column data types of the table editors; the list never changes, so any thread may read it.
    static const QStringList* GetDataTypes();

    // Reads the user the server knows the session by (SELECT USER FROM DUAL: upper case for a
    // login typed in lower case) and keeps it; a logon's warning stays in GetError. Empty when it
    // could not be read.
    const QString& ReadSessionUser();
    // The user last read; empty before.
    const QString& GetSessionUser() const { return m_sessionUser; }

    QString* GetUser() { return &m_user; }
    QString* GetPassword() { return &m_password; }
    QString* GetDatabase() { return &m_database; }
    int GetBusy() const { return m_busy.get(); }
    void SetBusy(int state) { m_busy.set(state); }
    BusyState& busyState() { return m_busy; }

    // The logon data area: the session and the code of its last call.
    OracleLogonArea& logonArea() { return *m_lda; }
    const OracleLogonArea& logonArea() const { return *m_lda; }

private:
    // Runs a statement with show-errors 0; true when it executed without error.
    bool runQuietly(const QString& statement);

    std::unique_ptr<OracleLogonArea> m_lda;
    int m_open = 0;
    int m_debuggerInitialized = 0;
    QString m_debugSessionId;
    int m_plsqlDebug = 0;
    QString m_user;
    QString m_sessionUser;
    QString m_password;
    QString m_database;
    BusyState m_busy;
    int m_outputEnabled = 0;
    // Written by the session's thread, read by the window's.
    std::atomic<bool> m_sessionLost{false};
};
