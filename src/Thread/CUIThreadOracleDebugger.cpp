#include "Thread/CUIThreadOracleDebugger.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/HandOverState.h"

CUIThreadOracleDebugger::CUIThreadOracleDebugger(DebuggerEvents& events) : m_events(events) {}

CUIThreadOracleDebugger::CUIThreadOracleDebugger(std::unique_ptr<DebuggerEvents> events)
    : m_ownedEvents(std::move(events)), m_events(*m_ownedEvents) {}

CUIThreadOracleDebugger::~CUIThreadOracleDebugger() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CUIThreadOracleDebugger::SetTheParameter(AOracleConnection* connection, const QString& statement,
                                              int traceFlag, bool debuggerMode) {
    m_connection = connection;
    m_statement = statement;
    m_traceFlag = traceFlag;
    m_debuggerMode = debuggerMode;
}

void CUIThreadOracleDebugger::Start() {
    if (m_thread.joinable() || m_connection == nullptr) {
        return;
    }
    m_running.store(true);
    m_thread = std::thread([this] { Run(); });
}

void CUIThreadOracleDebugger::Run() {
    m_connection->SetOutputEnable();
    // This thread alone deletes the controller, so it uses it without the lock.
    AOracleDebugger* controller = nullptr;
    {
        std::lock_guard lock(m_controllerLock);
        m_controller = std::make_unique<AOracleDebugger>(m_events, m_traceFlag);
        controller = m_controller.get();
    }
    controller->initDebugger(m_connection, m_statement, m_debuggerMode);
    std::unique_ptr<AOracleDebugger> ending;
    {
        std::lock_guard lock(m_controllerLock);
        ending = std::move(m_controller);
    }
    // The run's end waits for the worker: outside the lock, so no forwarding call waits too.
    ending.reset();
    m_connection->ShowOutput();
    HandOverState* state = HandOverState::Application();
    const int lastError = state != nullptr ? state->GetProfilerDebugError() : 0;
    m_running.store(false);
    m_events.RunEnded(lastError);
}
