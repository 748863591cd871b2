#pragma once

#include "Profiler/DebugTraceFile.h"
#include "Profiler/DebuggerEvents.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class AOracleConnection;

// The debugger's worker: it owns the debug session, a second login of the target's user,
// attaches it to the target session, synchronises with each program run there and continues it
// event by event through DBMS_DEBUG, sets and deletes breakpoints, reads the call stack and the
// watched variables at each stop and waits there for the user's next signal. It reports through
// DebuggerEvents only and holds no window.
//
// Other threads talk to it by signals (1 step into, 2 stop, 3 step over, 4 run) and requests,
// which it serves while the program is paused; the debug session never runs two blocks at once.
class AOracleDebuggerDebug {
public:
    enum class Attach { Waiting, Attached, Failed };

    AOracleDebuggerDebug(DebuggerEvents& events, int traceFlag);
    // Waits for the thread.
    ~AOracleDebuggerDebug();
    AOracleDebuggerDebug(const AOracleDebuggerDebug&) = delete;
    AOracleDebuggerDebug& operator=(const AOracleDebuggerDebug&) = delete;

    // The target session and its debug session id; before Start.
    void init(AOracleConnection* target, const QString& sessionId);
    // Starts the thread, which sleeps until WakeUp.
    void Start();
    // The thread logs on and attaches; a wake-up before it sleeps is not lost.
    void WakeUp();
    // Waits until the debug session attached or could not.
    Attach WaitForAttach();
    // Waits until the thread has ended.
    void Join();

    void SetNextSignal(int signal);
    int GetNextSignal() const { return m_signal.load(); }
    void SetAutoSkip(int on) { m_autoSkip.store(on); }
    int GetAutoSkip() const { return m_autoSkip.load(); }
    // Set once the user's statement has returned: the next program run is DEBUG_OFF's own.
    void SetDebuggerIsOff(int off);
    // The user's statement did not run: the next program runs without stops.
    void DontStartThread() { m_checkBreakpoints.store(0); }
    bool IsRunning() const { return m_running.load(); }
    // The user pressed Escape: a running program is aborted at its next event. One that waits
    // for the user's signal is left alone, so the Escape is not held against his next step.
    void PressEscape() {
        if (m_signal.load() != 0) {
            m_escape.store(true);
        }
    }

    // Requests of the user-interface thread, served while the program is paused and answered
    // through the events: a breakpoint set (BreakpointSent with its number, 0 refused) or
    // deleted (number 0 when gone); run to a line (a temporary breakpoint, then the run
    // signal; false when the line takes no breakpoint, answered by a BreakpointSent of 0);
    // a variable's value (ValueRead).
    void RequestBreakpoint(const BreakpointKey& key, bool remove);
    void RequestRunToCursor(const BreakpointKey& key);
    void RequestValue(const WatchValue& asked);

    // On the worker thread, with the program paused. Sets (deleteFlag 0) or deletes a
    // breakpoint on the server: a set answers the number, 0 refused; a delete 0 when the
    // server deleted it, else the number tried.
    int SetBreakPoint(int line, const QString& owner, const QString& name, const QString& nameSpace,
                      int deleteFlag, int temporaryFlag);
    // The value block's code: 1 read, 2 to 6 the package's commonest failures, 0 when the
    // block raised, else the package's own code.
    int GetVarValue(const QString& owner, const QString& name, int typeCode, const QString& variable,
                    QString& value);
    QString GetCallstack();
    // Aborts the program with that code as the last debugger error.
    void BreakExecution(int code);

private:
    struct Request {
        enum class Kind { Set, Delete, RunToCursor, Value } kind;
        BreakpointKey key;
        WatchValue value;
    };

    void Run();
    void Sleep();
    bool LogOnAndAttach();
    void SetAttach(Attach state);
    int analyzeReturnCode(int code, bool forceRun, bool switchedOff);
    bool StopAt(const DebugPosition& position, int reason);
    int WaitForNextSignal();
    void SetUncheckedBreakpoints();
    // The server's answer into the record of that key, and to the user-interface side.
    void WriteNumber(const BreakpointKey& key, int number);
    void ServeRequests();
    void Serve(const Request& request);
    std::vector<WatchValue> ReadWatchList();
    void DeleteSentBreakpoints();
    void Finish();
    bool escape_pressed() { return m_escape.exchange(false); }
    void ReportSynchronizeFailure(int code);

    DebuggerEvents& m_events;
    AOracleConnection* m_target = nullptr;
    QString m_sessionId;
    std::unique_ptr<AOracleConnection> m_debug;
    DebugTraceFile m_trace;

    std::atomic<int> m_signal{0};
    std::atomic<int> m_autoSkip{0};
    std::atomic<int> m_switchedOff{0};
    std::atomic<int> m_checkBreakpoints{1};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_escape{false};

    // Guards the start latch, the attach state, the requests and the signal's changes.
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_woken = false;
    Attach m_attach = Attach::Waiting;
    std::deque<Request> m_requests;

    // The worker thread's own state.
    bool m_firstStop = true;
    // The busy state of the program's run since the last stop has been posted.
    bool m_runningShown = false;
    bool m_synchronize = false;
    int m_lastError = 0;
    bool m_timeoutReported = false;
    // The last stop, whose current-line mark goes when the worker ends.
    DebugPosition m_stop;
    bool m_stopped = false;
    // Run to the cursor's breakpoint, deleted at the next stop.
    bool m_temporaryPending = false;
    BreakpointKey m_temporary;
    int m_temporaryNumber = 0;
    // The breakpoints this debug session set, by record key, deleted before it detaches.
    std::map<BreakpointKey, int> m_sent;

    std::thread m_thread;
};
