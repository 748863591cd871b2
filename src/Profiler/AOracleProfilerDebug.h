#pragma once

#include "Profiler/DebuggerEvents.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class AOracleConnection;
class ProfileSink;

// The line profiler's worker: it logs on a debug session of its own, attaches it to the target
// session and lets each program run there go on event by event without ever stopping, reporting
// every line that has finished to the profile. Once the user's statement has returned, the next
// program (DEBUG_OFF's own) runs through without reports, and the worker detaches.
class AOracleProfilerDebug {
public:
    enum class Attach { Waiting, Attached, Failed };

    AOracleProfilerDebug(DebuggerEvents& events, ProfileSink& profile);
    // Waits for the thread.
    ~AOracleProfilerDebug();
    AOracleProfilerDebug(const AOracleProfilerDebug&) = delete;
    AOracleProfilerDebug& operator=(const AOracleProfilerDebug&) = delete;

    // The target session, its debug session id and the main frame's profiler state (lines are
    // reported only while it is not 0); then the thread starts, logs on and attaches.
    void init(AOracleConnection* target, const QString& sessionId, int profilerState);
    // Waits until the debug session attached or could not.
    Attach WaitForAttach();
    // Set once the user's statement has returned: the next program run is DEBUG_OFF's.
    void SetDebuggerIsOff();
    // Escape or Break: the program is aborted at its next event.
    void PressEscape() { m_escape.store(true); }
    void Join();

private:
    void Run();
    bool initThread();
    void SetAttach(Attach state);
    // One profiled program, event by event, until it ended or was aborted.
    void Profile();
    // One cycle: 1 to go on, 0 at the end.
    int analyzeReturnCode(int code);
    // Lets DEBUG_OFF's program run to its end unwatched.
    void RunThrough();
    void deInitThread();
    bool escape_pressed() { return m_escape.exchange(false); }
    void BreakExecution(int code);

    DebuggerEvents& m_events;
    ProfileSink& m_profile;
    AOracleConnection* m_target = nullptr;
    QString m_sessionId;
    int m_profilerState = 0;
    std::unique_ptr<AOracleConnection> m_debug;

    std::atomic<bool> m_switchedOff{false};
    std::atomic<bool> m_escape{false};
    std::mutex m_lock;
    std::condition_variable m_changed;
    Attach m_attach = Attach::Waiting;

    // The worker thread's own state: the last error and the previous line event.
    int m_lastError = 0;
    DebugPosition m_previous;

    std::thread m_thread;
};
