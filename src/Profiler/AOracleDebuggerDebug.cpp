#include "Profiler/AOracleDebuggerDebug.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Profiler/DebugBlockCall.h"
#include "Profiler/DebugBlocks.h"
#include "Profiler/DebugSession.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

constexpr int B = DebugBlockCall::Blanks;
constexpr int ReasonInterpreterStarting = 2;
constexpr int ReasonBreakpoint = 3;
constexpr int ReasonKernelExit = 25;
constexpr int PackageTimeout = 31;
constexpr int NoSuchObject = 4; // the value blocks' own number
constexpr int SignalStepInto = 1;
constexpr int SignalStop = 2;
constexpr int SignalStepOver = 3;
constexpr int SignalRun = 4;
constexpr int PackageErrorString = 2997;
constexpr int PackageTimeoutString = 2998;

SharedList<AOracleBreakpoints>* breakpointList() {
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? &state->GetOracleBreakpoints() : nullptr;
}

BreakpointKey keyOf(const AOracleBreakpoints& record) {
    return {record.GetSchema(), record.GetObjectA(), record.GetNamespace(),
            record.GetLine().trimmed().toInt()};
}

} // namespace

AOracleDebuggerDebug::AOracleDebuggerDebug(DebuggerEvents& events, int traceFlag) : m_events(events) {
    if (traceFlag != 0) {
        m_trace.Open(AppContext::GetXMLPath());
    }
}

AOracleDebuggerDebug::~AOracleDebuggerDebug() {
    Join();
}

void AOracleDebuggerDebug::init(AOracleConnection* target, const QString& sessionId) {
    m_target = target;
    m_sessionId = sessionId;
}

void AOracleDebuggerDebug::Start() {
    m_running.store(true);
    m_thread = std::thread([this] { Run(); });
}

void AOracleDebuggerDebug::WakeUp() {
    std::lock_guard lock(m_lock);
    m_woken = true;
    m_changed.notify_all();
}

AOracleDebuggerDebug::Attach AOracleDebuggerDebug::WaitForAttach() {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return m_attach != Attach::Waiting; });
    return m_attach;
}

void AOracleDebuggerDebug::Join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void AOracleDebuggerDebug::SetNextSignal(int signal) {
    std::lock_guard lock(m_lock);
    m_signal.store(signal);
    m_changed.notify_all();
}

void AOracleDebuggerDebug::SetDebuggerIsOff(int off) {
    std::lock_guard lock(m_lock);
    m_switchedOff.store(off);
    m_changed.notify_all();
}

void AOracleDebuggerDebug::RequestBreakpoint(const BreakpointKey& key, bool remove) {
    std::lock_guard lock(m_lock);
    m_requests.push_back({remove ? Request::Kind::Delete : Request::Kind::Set, key, {}});
    m_changed.notify_all();
}

void AOracleDebuggerDebug::RequestRunToCursor(const BreakpointKey& key) {
    std::lock_guard lock(m_lock);
    m_requests.push_back({Request::Kind::RunToCursor, key, {}});
    m_changed.notify_all();
}

void AOracleDebuggerDebug::RequestValue(const WatchValue& asked) {
    std::lock_guard lock(m_lock);
    m_requests.push_back({Request::Kind::Value, {}, asked});
    m_changed.notify_all();
}

void AOracleDebuggerDebug::SetAttach(Attach state) {
    std::lock_guard lock(m_lock);
    m_attach = state;
    m_changed.notify_all();
}

void AOracleDebuggerDebug::Sleep() {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return m_woken; });
}

void AOracleDebuggerDebug::Run() {
    m_firstStop = true;
    Sleep();
    if (!LogOnAndAttach()) {
        SetAttach(Attach::Failed);
        m_events.StubBusy(false);
        m_running.store(false);
        return;
    }
    SetAttach(Attach::Attached);
    m_synchronize = true;
    int cycle = 1;
    while (cycle != 0) {
        if (m_synchronize) {
            DebugBlockCall sync(m_debug.get(), DebugBlocks::Synchronize, {}, {B, B, B, B});
            const int result = sync.Executed() ? sync.Number(0) : -1;
            if (result != 0) {
                ReportSynchronizeFailure(result);
                // Without a program to wait for, or with the session broken, the worker gives up:
                // once detached, the target runs on by itself.
                if (m_switchedOff.load() != 0 || result != PackageTimeout) {
                    break;
                }
                continue;
            }
            if (m_switchedOff.load() != 0) {
                m_checkBreakpoints.store(0);
            } else {
                SetUncheckedBreakpoints();
            }
            cycle = analyzeReturnCode(result, m_checkBreakpoints.load() == 0, m_switchedOff.load() != 0);
            m_synchronize = false;
        } else {
            cycle = analyzeReturnCode(m_lastError, false, m_switchedOff.load() != 0);
        }
        if (cycle == 0 && m_switchedOff.load() == 0) {
            cycle = 1;
            m_synchronize = true;
        }
    }
    Finish();
}

bool AOracleDebuggerDebug::LogOnAndAttach() {
    QString error;
    m_debug = DebugSession::Attach(m_target, m_sessionId, error);
    if (!m_debug) {
        m_events.OutputLine(error);
        return false;
    }
    return true;
}

void AOracleDebuggerDebug::ReportSynchronizeFailure(int code) {
    if (m_timeoutReported) {
        return;
    }
    m_timeoutReported = true;
    m_lastError = code;
    DebugSession::StoreLastError(code);
    const int id = code == PackageTimeout ? PackageTimeoutString : PackageErrorString;
    m_events.OutputLine(Strings::fill(Strings::load(id), {QString::number(code)}));
}

int AOracleDebuggerDebug::analyzeReturnCode(int code, bool forceRun, bool switchedOff) {
    if (forceRun) {
        m_signal.store(SignalRun);
    }
    const int signal = m_signal.load();
    if (signal == SignalStop) {
        BreakExecution(ReasonKernelExit);
        return 0;
    }
    const char* block = DebugBlocks::StepInto;
    if (signal == SignalStepOver) {
        block = DebugBlocks::StepOver;
    } else if (signal == SignalRun && switchedOff) {
        block = DebugBlocks::RunFree;
    }
    if (code != 0) {
        BreakExecution(code);
        return 0;
    }
    // The program waits at an event: what the user asked for meanwhile runs now.
    ServeRequests();
    DebugBlockCall step(m_debug.get(), block, {}, {B, B, B, B, B, B, B, B});
    if (!step.Executed()) {
        // The debug session broke: the next synchronisation fails and the worker ends.
        m_lastError = -1;
        DebugSession::StoreLastError(m_lastError);
        return 0;
    }
    const bool terminated = step.Output(2).trimmed() == QStringLiteral("1");
    const int reason = terminated ? 0 : step.Number(3);
    if (reason == ReasonInterpreterStarting) {
        return 1;
    }
    if (terminated) {
        return 0;
    }
    if (reason == ReasonKernelExit || escape_pressed()) {
        BreakExecution(reason);
        return 0;
    }
    m_lastError = step.Number(0);
    DebugSession::StoreLastError(m_lastError);
    const DebugPosition position{step.Output(5), step.Output(4), step.Output(7), step.Number(1)};
    // Every step-over answer is a stop: the package ran the calls through.
    const bool stop =
        reason == ReasonBreakpoint || signal == SignalStepInto || signal == SignalStepOver || m_firstStop;
    if (!stop) {
        // The program runs on past an event: the user hears of it once until the next stop,
        // not at every event.
        if (!m_runningShown) {
            m_events.StubBusy(true);
            m_runningShown = true;
        }
        return 1;
    }
    return StopAt(position, reason) ? 1 : 0;
}

bool AOracleDebuggerDebug::StopAt(const DebugPosition& position, int reason) {
    m_firstStop = false;
    m_trace.Write(position.owner, position.name, position.nameSpace, QString::number(position.line));
    if (m_temporaryPending) {
        m_temporaryPending = false;
        SetBreakPoint(m_temporary.line, m_temporary.schema, m_temporary.object, m_temporary.nameSpace, 1, 1);
    }
    if (reason == ReasonBreakpoint) {
        m_autoSkip.store(0);
    }
    // The signal is emptied before the user hears of the stop, so an answer given at once is
    // not lost.
    const bool waits = m_autoSkip.load() == 0;
    if (waits) {
        m_signal.store(0);
    }
    const std::vector<WatchValue> values = ReadWatchList();
    m_events.Stopped(position, GetCallstack(), values, reason);
    m_runningShown = false;
    m_stop = position;
    m_stopped = true;
    return !waits || WaitForNextSignal() != 0;
}

int AOracleDebuggerDebug::WaitForNextSignal() {
    for (;;) {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_signal.load() != 0 || !m_requests.empty(); });
        if (m_signal.load() != 0) {
            break;
        }
        lock.unlock();
        ServeRequests();
    }
    if (m_signal.load() == SignalStop) {
        BreakExecution(ReasonKernelExit);
        return 0;
    }
    return 1;
}

void AOracleDebuggerDebug::ServeRequests() {
    std::deque<Request> requests;
    {
        std::lock_guard lock(m_lock);
        requests.swap(m_requests);
    }
    for (const Request& request : requests) {
        Serve(request);
    }
}

void AOracleDebuggerDebug::Serve(const Request& request) {
    const BreakpointKey& key = request.key;
    switch (request.kind) {
    case Request::Kind::Set: {
        int number = 0;
        if (const auto sent = m_sent.find(key); sent != m_sent.end()) {
            number = sent->second;
        } else {
            number = SetBreakPoint(key.line, key.schema, key.object, key.nameSpace, 0, 0);
            if (number > 0) {
                m_sent[key] = number;
            }
        }
        WriteNumber(key, number);
        return;
    }
    case Request::Kind::Delete: {
        int number = 0;
        if (m_sent.count(key) != 0) {
            number = SetBreakPoint(key.line, key.schema, key.object, key.nameSpace, 1, 0);
            if (number == 0) {
                m_sent.erase(key);
            }
        }
        m_events.BreakpointSent(key, number);
        return;
    }
    case Request::Kind::RunToCursor:
        // A line with the user's breakpoint needs no temporary one.
        if (m_sent.count(key) == 0) {
            if (SetBreakPoint(key.line, key.schema, key.object, key.nameSpace, 0, 1) == 0) {
                m_events.RunToCursorRefused(key);
                return;
            }
            m_temporaryPending = true;
            m_temporary = key;
        }
        SetNextSignal(SignalRun);
        return;
    case Request::Kind::Value: {
        WatchValue value = request.value;
        value.code = GetVarValue(value.schema, value.object, value.type, value.variable, value.value);
        m_events.ValueRead(value);
        return;
    }
    }
}

int AOracleDebuggerDebug::SetBreakPoint(int line, const QString& owner, const QString& name,
                                        const QString& nameSpace, int deleteFlag, int temporaryFlag) {
    const BreakpointKey key{owner, name, nameSpace, line};
    if (deleteFlag != 0) {
        int number = 0;
        if (temporaryFlag != 0) {
            number = m_temporaryNumber;
            m_temporaryNumber = 0;
        } else if (const auto sent = m_sent.find(key); sent != m_sent.end()) {
            number = sent->second;
        } else {
            number = AOracleUtil::GetInternalBreakpoint(owner, name, nameSpace, line);
        }
        DebugBlockCall remove(m_debug.get(), DebugBlocks::DeleteBreakpoint, {QString::number(number)}, {B});
        return remove.Number(0) == 1 ? 0 : number;
    }
    DebugBlockCall set(m_debug.get(), DebugBlocks::SetBreakpoint,
                       {QString::number(line), nameSpace, owner, name}, {B, B});
    const int number = set.Number(0) == 1 ? std::max(set.Number(1), 0) : 0;
    if (temporaryFlag != 0) {
        m_temporaryNumber = number;
    }
    return number;
}

void AOracleDebuggerDebug::SetUncheckedBreakpoints() {
    SharedList<AOracleBreakpoints>* list = breakpointList();
    if (list == nullptr) {
        return;
    }
    // The keys are copied under the list's lock; the blocks run without it, so the user never
    // waits for the server to change a breakpoint.
    std::vector<BreakpointKey> keys;
    list->ForEach([&](const AOracleBreakpoints* record) { keys.push_back(keyOf(*record)); });
    for (auto sent = m_sent.begin(); sent != m_sent.end();) {
        if (std::find(keys.begin(), keys.end(), sent->first) == keys.end()) {
            DebugBlockCall(m_debug.get(), DebugBlocks::DeleteBreakpoint, {QString::number(sent->second)},
                           {B});
            sent = m_sent.erase(sent);
        } else {
            ++sent;
        }
    }
    for (const BreakpointKey& key : keys) {
        if (m_sent.count(key) != 0) {
            continue;
        }
        const int number = SetBreakPoint(key.line, key.schema, key.object, key.nameSpace, 0, 0);
        if (number > 0) {
            m_sent[key] = number;
        }
        WriteNumber(key, number);
    }
}

void AOracleDebuggerDebug::WriteNumber(const BreakpointKey& key, int number) {
    if (SharedList<AOracleBreakpoints>* list = breakpointList()) {
        list->Find([&](const AOracleBreakpoints* record) { return keyOf(*record) == key; },
                   [&](AOracleBreakpoints* record) { record->SetBreakpoint(number); });
    }
    m_events.BreakpointSent(key, number);
}

std::vector<WatchValue> AOracleDebuggerDebug::ReadWatchList() {
    std::vector<WatchValue> values;
    HandOverState* state = HandOverState::Application();
    if (state == nullptr) {
        return values;
    }
    state->GetOracleWatchList().ForEach([&](const AOracleWatchList* record) {
        const AOracleWatchList::Fields& f = record->GetFields();
        values.push_back({f.schema, f.object, f.nameSpace, f.variable, f.type.toInt(), 0, {}});
    });
    for (WatchValue& value : values) {
        if (value.variable != AOracleWatchList::Unknown()) {
            value.code = GetVarValue(value.schema, value.object, value.type, value.variable, value.value);
        }
    }
    return values;
}

int AOracleDebuggerDebug::GetVarValue(const QString& owner, const QString& name, int typeCode,
                                      const QString& variable, QString& value) {
    // A dropped text of several lines names no variable.
    if (variable.contains(QLatin1Char('\n')) || variable.contains(QLatin1Char('\r'))) {
        return 0;
    }
    const auto read = [&](const DebugBlockCall& call) {
        value = call.Output(1);
        return call.Executed() ? std::max(call.Number(0), 0) : 0;
    };
    const auto packageValue = [&](const QString& nameSpace) {
        return read(DebugBlockCall(m_debug.get(), DebugBlocks::PackageValue,
                                   {owner, name, nameSpace, variable}, {B, DebugBlocks::LongOutput}));
    };
    if (typeCode == 114 || typeCode == 132) {
        return packageValue(QStringLiteral("1"));
    }
    const int code = read(DebugBlockCall(m_debug.get(), DebugBlocks::FrameValue,
                                         {variable, QStringLiteral("0")}, {B, DebugBlocks::LongOutput}));
    // A body's global lives in the body, not in the frame.
    if ((typeCode == 115 || typeCode == 166) && code == NoSuchObject) {
        return packageValue(QStringLiteral("2"));
    }
    return code;
}

QString AOracleDebuggerDebug::GetCallstack() {
    DebugBlockCall trace(m_debug.get(), DebugBlocks::Backtrace, {}, {DebugBlocks::LongOutput});
    return trace.Output(0);
}

void AOracleDebuggerDebug::BreakExecution(int code) {
    m_lastError = code;
    DebugSession::StoreLastError(code);
    DebugBlockCall(m_debug.get(), DebugBlocks::Abort, {}, {B, B, B, B});
}

void AOracleDebuggerDebug::DeleteSentBreakpoints() {
    for (const auto& [key, number] : m_sent) {
        DebugBlockCall(m_debug.get(), DebugBlocks::DeleteBreakpoint, {QString::number(number)}, {B});
    }
    m_sent.clear();
}

void AOracleDebuggerDebug::Finish() {
    m_events.StubBusy(false);
    if (m_stopped) {
        m_events.Position(m_stop, false, false);
    }
    DeleteSentBreakpoints();
    DebugBlockCall(m_debug.get(), DebugBlocks::Detach, {}, {});
    if (m_debug && m_debug->IsOpen()) {
        m_debug->disconnect();
    }
    m_debug.reset();
    m_trace.Close();
    m_running.store(false);
}
