#pragma once

#include "Thread/AThread.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class AOracleConnection;
class AOracleCursor;

// The compile thread: runs one statement that stores a unit (CREATE OR REPLACE ...) on a
// session of its own with the editor's login, so that the window keeps answering and the work
// bar's session stays free. The session logs on at the start of the run and always logs off
// before the run ends, also after a cancel. The thread touches no window: what it has to say
// travels with its end to the handler.
class CUIThreadOracleExecute : public AThread {
public:
    struct Outcome {
        // The user's cancel reached the run: nothing is reported but that.
        bool cancelled = false;
        // The server took the statement (a unit stored with compile errors included).
        bool saved = false;
        // The run's output lines, in order: the server's text (also of a unit stored with compile
        // errors), or "Stored Unit has been saved." for a unit stored valid.
        QStringList lines;
    };
    // Called on the compile thread once the run's work is done.
    using EndHandler = std::function<void(const Outcome&)>;
    // After a successful save, on the run's session: the debugger's recompilation with debug
    // information (it answers 1 when nothing is to be done).
    using DebugPreparer = std::function<int(AOracleConnection* session)>;
    // Makes the statement, on the compile thread: a unit's text of megabytes is turned into its
    // statement there rather than on the window's thread.
    using StatementMaker = std::function<QString()>;

    CUIThreadOracleExecute();
    ~CUIThreadOracleExecute() override;

    // Takes the login of the editor's connection, the maker of the statement and the two
    // handlers; Create starts the run.
    void InitThread(AOracleConnection* connection, StatementMaker makeStatement, DebugPreparer prepareDebug,
                    EndHandler onEnd);
    // Breaks the statement at the server while it runs; a cancel before it is sent keeps it
    // from being sent. For the user-interface thread.
    void Cancel();
    // The starter has handled the run's end; only then may the clean-up delete the object, so
    // a starter's Break never meets a deleted thread.
    void SetEndTaken() { m_endTaken = true; }
    bool IsEndTaken() const { return m_endTaken; }

protected:
    void Work() override;

private:
    // Runs the statement on the logged-on session.
    void RunStatement(AOracleConnection& session, Outcome& outcome);
    // Logs the run's session off and frees it.
    void Kill();

    QString m_user;
    QString m_password;
    QString m_database;
    StatementMaker m_makeStatement;
    QString m_statement;
    DebugPreparer m_prepareDebug;
    EndHandler m_onEnd;
    std::unique_ptr<AOracleConnection> m_session;
    // The cursor while execute runs, and the cancel request; under the lock, so that a cancel
    // never meets a cursor the run is closing.
    std::mutex m_cancelLock;
    AOracleCursor* m_executing = nullptr;
    bool m_cancelRequested = false;
    std::atomic<bool> m_endTaken{false};
};
