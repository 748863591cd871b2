#pragma once

#include "Profiler/AOracleDebuggerDebug.h"
#include "Profiler/TargetStatement.h"

#include <QString>
#include <memory>
#include <mutex>

class AOracleConnection;

// One debug run's controller, on the debug-run thread: it gets the target session's debug
// session id, starts the worker and waits until it has attached, switches debugging on, runs the
// user's statement in the target session (which returns when the program has ended or was
// aborted), switches debugging off and waits for the worker to end. Other threads reach the
// worker through the forwarding calls, which do nothing while there is none.
class AOracleDebugger {
public:
    AOracleDebugger(DebuggerEvents& events, int traceFlag);
    // Ends the run (deinitDebugger).
    ~AOracleDebugger();
    AOracleDebugger(const AOracleDebugger&) = delete;
    AOracleDebugger& operator=(const AOracleDebugger&) = delete;

    // The whole run; debuggerMode is the main frame's debugger switch. 0 when the target got
    // no debug session id, else 1.
    int initDebugger(AOracleConnection* connection, const QString& statement, bool debuggerMode);
    void deinitDebugger();

    // Runs fn on the worker while one exists, under the lock that keeps it alive; fn must be
    // short (a signal, a request), never a wait.
    template <typename Fn> void withWorker(Fn&& fn) {
        std::lock_guard lock(m_workerLock);
        if (m_worker) {
            fn(*m_worker);
        }
    }

    // Break: the program is aborted at the server (at once when it waits for the user, else at
    // its next event), and a statement it is running is cancelled there.
    void Break();

private:
    DebuggerEvents& m_events;
    int m_traceFlag = 0;
    std::mutex m_workerLock;
    std::unique_ptr<AOracleDebuggerDebug> m_worker;
    TargetStatement m_statement;
    bool m_ended = false;
};
