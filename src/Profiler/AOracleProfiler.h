#pragma once

#include "Profiler/AOracleProfilerDebug.h"
#include "Profiler/TargetStatement.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class AOracleConnection;
class ProfileSink;

// One profiled run's controller. Its run thread gets the target session's debug session id,
// starts the worker and waits until it has attached, switches debugging on, runs the user's
// statement in the target session (which returns when the program has ended or was aborted),
// switches debugging off again and waits for the worker, then reports the run's end. The window
// never waits for any of it.
class AOracleProfiler {
public:
    AOracleProfiler(DebuggerEvents& events, ProfileSink& profile, int profilerState, int traceFlag);
    // Waits for the run (deinitProfiler).
    ~AOracleProfiler();
    AOracleProfiler(const AOracleProfiler&) = delete;
    AOracleProfiler& operator=(const AOracleProfiler&) = delete;

    // Starts the run thread, which calls initProfiler and then the events' RunEnded.
    void Start(AOracleConnection* connection, const QString& statement, bool debuggerMode);
    // The whole run on the calling thread; debuggerMode is the main frame's debugger switch. 0
    // when the target got no debug session id, else 1.
    int initProfiler(AOracleConnection* connection, const QString& statement, bool debuggerMode);
    // Waits until the run thread has ended.
    void deinitProfiler();
    // Escape: the program is aborted at its next event.
    void PressEscape();
    // Break: as Escape, and a statement the program runs is cancelled at the server.
    void Break();
    bool IsRunning() const { return m_running.load(); }

private:
    DebuggerEvents& m_events;
    ProfileSink& m_profile;
    int m_profilerState = 0;
    int m_traceFlag = 0;
    std::mutex m_workerLock;
    std::unique_ptr<AOracleProfilerDebug> m_worker;
    TargetStatement m_statement;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};
