#include "Profiler/AOracleDebugger.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

namespace {

constexpr int NoDebugPackageString = 306;
constexpr int DebuggedString = 354;
constexpr int StoppedString = 759;
constexpr int CannotDebugString = 1060;
constexpr int StartedString = 32901;
constexpr int EndedString = 32903;
constexpr int SignalStop = 2;

} // namespace

AOracleDebugger::AOracleDebugger(DebuggerEvents& events, int traceFlag)
    : m_events(events), m_traceFlag(traceFlag) {}

AOracleDebugger::~AOracleDebugger() {
    deinitDebugger();
}

int AOracleDebugger::initDebugger(AOracleConnection* connection, const QString& statement,
                                  bool debuggerMode) {
    // This thread alone deletes the worker (deinitDebugger), so it uses it without the lock;
    // the lock keeps the other threads' forwarding calls short.
    AOracleDebuggerDebug* worker = nullptr;
    if (m_traceFlag != 0 || debuggerMode) {
        connection->InitializeDebugSession();
        const QString id = connection->GetDebuggerString();
        if (id.isEmpty()) {
            MessageBox::error(Strings::load(NoDebugPackageString));
            return 0;
        }
        auto made = std::make_unique<AOracleDebuggerDebug>(m_events, m_traceFlag);
        made->init(connection, id);
        made->Start();
        worker = made.get();
        std::lock_guard lock(m_workerLock);
        m_worker = std::move(made);
    } else if (HandOverState* state = HandOverState::Application()) {
        state->SetDebugMode(0);
    }
    m_events.OutputLine(Strings::load(StartedString));

    // The program waits for the debugger at its first event, so nothing runs before the debug
    // session is attached; when it cannot attach, nothing runs at all.
    if (worker != nullptr) {
        worker->WakeUp();
        if (worker->WaitForAttach() != AOracleDebuggerDebug::Attach::Attached) {
            connection->DeinitializeDebugger();
            return 1;
        }
        connection->SwitchDebugOn();
    }

    QString errorText = Strings::load(CannotDebugString);
    const QString head = statement.trimmed().toUpper();
    const bool block = head.startsWith(QStringLiteral("BEGIN")) || head.startsWith(QStringLiteral("DECLARE"));
    bool executed = false;
    if (block) {
        connection->SetBusy(1);
        executed = m_statement.Run(connection, statement, errorText);
        connection->SetBusy(0);
    }
    const int signal = worker != nullptr ? worker->GetNextSignal() : 0;
    if (!executed && signal != SignalStop) {
        if (worker != nullptr) {
            worker->DontStartThread();
        }
        m_events.OutputLine(errorText);
        m_events.StubBusy(false);
    } else {
        m_events.OutputLine(Strings::load(signal == SignalStop ? StoppedString : EndedString));
    }
    if (worker != nullptr) {
        worker->SetDebuggerIsOff(1);
    }
    // DEBUG_OFF is a program run of its own; the switched-off worker lets it run to its end.
    connection->DeinitializeDebugger();
    connection->ShowOutput();
    if (worker != nullptr) {
        worker->Join();
    }
    return 1;
}

void AOracleDebugger::Break() {
    // A program that waits for the user is aborted by the worker alone; one that runs may be in
    // a long statement, which only its cancel ends.
    bool waits = false;
    bool reached = false;
    withWorker([&](AOracleDebuggerDebug& worker) {
        reached = true;
        waits = worker.GetNextSignal() == 0;
        worker.SetNextSignal(SignalStop);
    });
    if (!reached || !waits) {
        m_statement.Cancel();
    }
}

void AOracleDebugger::deinitDebugger() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_events.OutputLine(Strings::load(DebuggedString));
    std::unique_ptr<AOracleDebuggerDebug> worker;
    {
        std::lock_guard lock(m_workerLock);
        worker = std::move(m_worker);
    }
    if (worker) {
        worker->SetDebuggerIsOff(1);
        worker->Join();
    }
}
