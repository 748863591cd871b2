#include "Profiler/AOracleProfiler.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

namespace {

constexpr int ProfilerStartedString = 305;
constexpr int NoDebugPackageString = 306;
constexpr int StartedString = 32901;
constexpr int EndedString = 32903;

} // namespace

AOracleProfiler::AOracleProfiler(DebuggerEvents& events, ProfileSink& profile, int profilerState,
                                 int traceFlag)
    : m_events(events), m_profile(profile), m_profilerState(profilerState), m_traceFlag(traceFlag) {}

AOracleProfiler::~AOracleProfiler() {
    deinitProfiler();
}

void AOracleProfiler::Start(AOracleConnection* connection, const QString& statement, bool debuggerMode) {
    if (m_thread.joinable() || connection == nullptr) {
        return;
    }
    m_running.store(true);
    m_thread = std::thread([this, connection, statement, debuggerMode] {
        connection->SetOutputEnable();
        initProfiler(connection, statement, debuggerMode);
        connection->ShowOutput();
        HandOverState* state = HandOverState::Application();
        const int lastError = state != nullptr ? state->GetProfilerDebugError() : 0;
        m_running.store(false);
        m_events.RunEnded(lastError);
    });
}

int AOracleProfiler::initProfiler(AOracleConnection* connection, const QString& statement,
                                  bool debuggerMode) {
    // This thread alone deletes the worker, so it uses it without the lock; the lock keeps
    // Break short.
    AOracleProfilerDebug* worker = nullptr;
    if (m_traceFlag != 0 || m_profilerState != 0 || debuggerMode) {
        connection->InitializeDebugSession();
        const QString id = connection->GetDebuggerString();
        if (id.isEmpty()) {
            MessageBox::error(Strings::load(NoDebugPackageString));
            return 0;
        }
        m_events.OutputLine(Strings::load(ProfilerStartedString));
        auto made = std::make_unique<AOracleProfilerDebug>(m_events, m_profile);
        worker = made.get();
        {
            std::lock_guard lock(m_workerLock);
            m_worker = std::move(made);
        }
        worker->init(connection, id, m_profilerState);
        // The program would wait at its first event for a debugger that never comes: when the
        // worker cannot attach, nothing runs.
        if (worker->WaitForAttach() != AOracleProfilerDebug::Attach::Attached) {
            connection->DeinitializeDebugger();
            return 1;
        }
        connection->SwitchDebugOn();
    } else if (HandOverState* state = HandOverState::Application()) {
        state->SetDebugMode(0);
    }
    m_events.OutputLine(Strings::load(StartedString));
    QString errorText;
    if (!m_statement.Run(connection, statement, errorText)) {
        m_events.OutputLine(errorText);
    }
    m_events.OutputLine(Strings::load(EndedString));
    if (worker != nullptr) {
        // DEBUG_OFF is a program run of its own: the worker lets it run through, so the session
        // is free for a plain statement afterwards.
        worker->SetDebuggerIsOff();
        connection->DeinitializeDebugger();
        worker->Join();
    }
    return 1;
}

void AOracleProfiler::deinitProfiler() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
    std::lock_guard lock(m_workerLock);
    m_worker.reset();
}

void AOracleProfiler::PressEscape() {
    std::lock_guard lock(m_workerLock);
    if (m_worker) {
        m_worker->PressEscape();
    }
}

void AOracleProfiler::Break() {
    PressEscape();
    m_statement.Cancel();
}
