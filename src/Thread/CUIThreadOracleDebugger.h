#pragma once

#include "Profiler/AOracleDebugger.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class AOracleConnection;

// The debug-run thread: it runs one debug run's controller, which blocks in the user's statement
// until the program has ended, and then tells the user-interface side the run has ended. The
// result grid owns it and deletes it on the user-interface thread after that event; the
// destructor waits for the thread, which by then has returned.
class CUIThreadOracleDebugger {
public:
    explicit CUIThreadOracleDebugger(DebuggerEvents& events);
    ~CUIThreadOracleDebugger();
    CUIThreadOracleDebugger(const CUIThreadOracleDebugger&) = delete;
    CUIThreadOracleDebugger& operator=(const CUIThreadOracleDebugger&) = delete;

    // Before Start: the grid's session, a copy of the statement, the editor's trace switch and
    // the main frame's debugger mode.
    void SetTheParameter(AOracleConnection* connection, const QString& statement, int traceFlag,
                         bool debuggerMode);
    void Start();
    // True until the run has ended.
    bool IsRunning() const { return m_running.load(); }

    // Runs fn on the run's worker while one exists; without one nothing happens. fn must be
    // short (a signal, a request).
    template <typename Fn> void WithWorker(Fn&& fn) {
        std::lock_guard lock(m_controllerLock);
        if (m_controller) {
            m_controller->withWorker(fn);
        }
    }
    void SetNextSignal(int signal) {
        WithWorker([&](AOracleDebuggerDebug& worker) { worker.SetNextSignal(signal); });
    }
    void SetAutoSkip(int on) {
        WithWorker([&](AOracleDebuggerDebug& worker) { worker.SetAutoSkip(on); });
    }
    int GetAutoSkip() {
        int on = 0;
        WithWorker([&](AOracleDebuggerDebug& worker) { on = worker.GetAutoSkip(); });
        return on;
    }

private:
    void Run();
    DebuggerEvents& m_events;
    AOracleConnection* m_connection = nullptr;
    QString m_statement;
    int m_traceFlag = 0;
    bool m_debuggerMode = false;
    std::mutex m_controllerLock;
    std::unique_ptr<AOracleDebugger> m_controller;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};
