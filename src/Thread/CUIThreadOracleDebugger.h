#pragma once

#include "Profiler/AOracleDebugger.h"

#include <QObject>
#include <QPointer>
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
    // The thread keeps the events, which outlive the run.
    explicit CUIThreadOracleDebugger(std::unique_ptr<DebuggerEvents> events);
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

    // The grid, the editor and its frame the run shows its current line in: the editor the user
    // last gave a command from, or the one opened for the unit the program went into. Used on
    // the user-interface thread only; a window that has gone reads as null.
    void SetParent(QObject* grid, QObject* editor, QObject* frame) {
        m_grid = grid;
        m_editor = editor;
        m_frame = frame;
    }
    QObject* GetParentGrid() const { return m_grid; }
    QObject* GetParentEditor() const { return m_editor; }
    QObject* GetParentFrame() const { return m_frame; }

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
    // Break: the program is aborted at the server and a statement it runs there is cancelled.
    void Break() {
        std::lock_guard lock(m_controllerLock);
        if (m_controller) {
            m_controller->Break();
        }
    }
    // Escape while the program runs: it is aborted at its next event.
    void PressEscape() {
        WithWorker([](AOracleDebuggerDebug& worker) { worker.PressEscape(); });
    }
    void SetAutoSkip(int on) {
        WithWorker([&](AOracleDebuggerDebug& worker) { worker.SetAutoSkip(on); });
    }
    // 0 while the worker waits for the user's next signal (or no worker runs).
    int GetNextSignal() {
        int signal = 0;
        WithWorker([&](AOracleDebuggerDebug& worker) { signal = worker.GetNextSignal(); });
        return signal;
    }
    int GetAutoSkip() {
        int on = 0;
        WithWorker([&](AOracleDebuggerDebug& worker) { on = worker.GetAutoSkip(); });
        return on;
    }

private:
    void Run();
    std::unique_ptr<DebuggerEvents> m_ownedEvents;
    DebuggerEvents& m_events;
    QPointer<QObject> m_grid;
    QPointer<QObject> m_editor;
    QPointer<QObject> m_frame;
    AOracleConnection* m_connection = nullptr;
    QString m_statement;
    int m_traceFlag = 0;
    bool m_debuggerMode = false;
    std::mutex m_controllerLock;
    std::unique_ptr<AOracleDebugger> m_controller;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};
