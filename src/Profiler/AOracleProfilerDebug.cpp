/*
 * Steps the programs of a target session through a second, debugging session on a worker thread
 * and hands each line to the profile when the next line event arrives. init starts the thread; Run
 * attaches, publishes the outcome to WaitForAttach, then alternates between synchronising with a
 * program and profiling it until the switched-off flag is seen. The caller's side reaches the
 * running worker only through the two atomic flags and the attach state under m_lock, while the
 * debug session, last error and held line belong to the worker.
 */
#include "Profiler/AOracleProfilerDebug.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Profiler/DebugBlockCall.h"
#include "Profiler/DebugBlocks.h"
#include "Profiler/DebugSession.h"
#include "Profiler/ProfileSink.h"
#include "platform/Strings.h"

namespace {

constexpr int B = DebugBlockCall::Blanks;
constexpr int PackageTimeout = 31;
constexpr int ReasonEnter = 6;
constexpr int ReasonReturn = 7;
constexpr int ReasonFinish = 8;
constexpr int ReasonLine = 9;
constexpr int ReasonHandler = 16;
constexpr int ReasonKernelExit = 25;
constexpr int ProfilerEndedString = 304;

// Other reasons leave the held line alone, so an event of another kind between two lines neither
// reports nor replaces it.
bool IsLineEvent(int reason) {
    return reason == ReasonEnter || reason == ReasonReturn || reason == ReasonFinish ||
           reason == ReasonLine || reason == ReasonHandler;
}

} // namespace

AOracleProfilerDebug::AOracleProfilerDebug(DebuggerEvents& events, ProfileSink& profile)
    : m_events(events), m_profile(profile) {}

// The thread uses this object's members, so it must end before they are destroyed; nothing here
// tells it to stop.
AOracleProfilerDebug::~AOracleProfilerDebug() {
    Join();
}

// The members are set before the thread starts, so the worker reads them without a lock. An
// earlier thread must have been joined, as assigning over a joinable std::thread terminates the
// process.
void AOracleProfilerDebug::init(AOracleConnection* target, const QString& sessionId, int profilerState) {
    m_target = target;
    m_sessionId = sessionId;
    m_profilerState = profilerState;
    m_thread = std::thread([this] { Run(); });
}

// The predicate covers an attach that finished before this call as well as spurious wake-ups.
AOracleProfilerDebug::Attach AOracleProfilerDebug::WaitForAttach() {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return m_attach != Attach::Waiting; });
    return m_attach;
}

void AOracleProfilerDebug::SetAttach(Attach state) {
    std::lock_guard lock(m_lock);
    m_attach = state;
    m_changed.notify_all();
}

void AOracleProfilerDebug::SetDebuggerIsOff() {
    m_switchedOff.store(true);
}

void AOracleProfilerDebug::Join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool AOracleProfilerDebug::initThread() {
    QString error;
    m_debug = DebugSession::Attach(m_target, m_sessionId, error);
    if (!m_debug) {
        m_events.OutputLine(error);
        return false;
    }
    // Cleared before Attached is published, so a caller that waits for the attach starts its
    // statement on an empty profile; a failed attach keeps the old one.
    m_profile.ClearProfiler();
    return true;
}

void AOracleProfilerDebug::Run() {
    if (!initThread()) {
        SetAttach(Attach::Failed);
        return;
    }
    SetAttach(Attach::Attached);
    // Each synchronisation waits for the target's next program: the user's statement, then
    // DEBUG_OFF's own once the statement has returned.
    for (;;) {
        DebugBlockCall sync(m_debug.get(), DebugBlocks::Synchronize, {}, {B, B, B, B});
        const int result = sync.Executed() ? sync.Number(0) : -1;
        // Read after the synchronisation returns, because the flag may be set while that call is
        // still waiting.
        const bool switchedOff = m_switchedOff.load();
        // No program turned up in time, but the statement may still start one, so wait again.
        if (result == PackageTimeout && !switchedOff) {
            continue;
        }
        if (result != 0 || switchedOff) {
            // Result 0 means a program is held at its start and has to be let go before detaching;
            // with any other result there is none to run.
            if (result == 0) {
                RunThrough();
            }
            break;
        }
        // An error left from the previous program would make the first cycle abort this one.
        m_lastError = 0;
        Profile();
    }
    deInitThread();
    m_events.OutputLine(Strings::load(ProfilerEndedString));
}

void AOracleProfilerDebug::Profile() {
    m_previous = {};
    while (analyzeReturnCode(m_lastError) != 0) {
    }
}

// The code is the previous step's result, so a failure is acted on one cycle later, after that
// step's line has been taken.
int AOracleProfilerDebug::analyzeReturnCode(int code) {
    if (code != 0) {
        BreakExecution(code);
        return 0;
    }
    DebugBlockCall step(m_debug.get(), DebugBlocks::ProfileStep, {}, {B, B, B, B, B, B, B, B});
    if (!step.Executed()) {
        // The debug session broke: nothing can abort the program any more.
        m_lastError = -1;
        DebugSession::StoreLastError(m_lastError);
        return 0;
    }
    const int reason = step.Number(3);
    // Reading the escape request also clears it, so one press aborts one program. The abort stores
    // 0, as this is no error.
    if (reason == ReasonKernelExit || escape_pressed()) {
        BreakExecution(0);
        return 0;
    }
    if (step.Output(2).trimmed() == QStringLiteral("1")) {
        return 0;
    }
    if (IsLineEvent(reason) && m_profilerState != 0) {
        if (m_previous.line != 0) {
            m_profile.RegisterProfiler(m_previous.owner, m_previous.name, m_previous.nameSpace,
                                       m_previous.line);
        }
        m_previous = {step.Output(5), step.Output(4), step.Output(7), step.Number(1)};
    }
    m_lastError = step.Output(0).trimmed().isEmpty() ? -1 : step.Number(0);
    DebugSession::StoreLastError(m_lastError);
    return 1;
}

// Continues without break flags until the program terminates, the kernel exits or a call fails;
// the loop is there because a continue may still come back at an event before the end.
void AOracleProfilerDebug::RunThrough() {
    for (;;) {
        DebugBlockCall step(m_debug.get(), DebugBlocks::RunFree, {}, {B, B, B, B, B, B, B, B});
        if (!step.Executed() || step.Number(0) != 0 || step.Output(2).trimmed() == QStringLiteral("1") ||
            step.Number(3) == ReasonKernelExit) {
            return;
        }
    }
}

void AOracleProfilerDebug::BreakExecution(int code) {
    m_lastError = code;
    DebugSession::StoreLastError(code);
    DebugBlockCall(m_debug.get(), DebugBlocks::Abort, {}, {B, B, B, B});
}

// Detaching needs the session still open, so it comes before the disconnect.
void AOracleProfilerDebug::deInitThread() {
    DebugBlockCall(m_debug.get(), DebugBlocks::Detach, {}, {});
    if (m_debug && m_debug->IsOpen()) {
        m_debug->disconnect();
    }
    m_debug.reset();
}
