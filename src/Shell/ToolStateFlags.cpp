#include "Shell/ToolStateFlags.h"

#include "Kernel/ConnectionIds.h"
#include "platform/CommandIds.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

struct FlagCommand {
    int commandId;
    ToolFlag flag;
};

// The commands whose update handler only reads one flag, besides each system's connect command,
// which reads the flag of its descriptor row.
constexpr FlagCommand kFlagCommands[] = {
    {CommandId::TablespaceOffline, ToolFlag::TablespaceOffline},
    {CommandId::TablespaceOnline, ToolFlag::TablespaceOnline},
    {CommandId::InstanceManager, ToolFlag::Instance},
    {CommandId::DatabaseMonitor, ToolFlag::DatabaseMonitor},
    {CommandId::SourceCheck, ToolFlag::Sourcechecker},
    {CommandId::EditElementText, ToolFlag::EditText},
    {CommandId::CopyElementText, ToolFlag::Workbench},
    {CommandId::ConnectionFolder, ToolFlag::ConnectionFolder},
    {CommandId::LockManager, ToolFlag::Lock},
    {CommandId::BrowseData, ToolFlag::Browse},
    {CommandId::DatabaseSize, ToolFlag::DbSize},
    {CommandId::Execute, ToolFlag::Execute},
    {CommandId::NewObject, ToolFlag::NewObject},
    {CommandId::AlterObject, ToolFlag::AlterObject},
    {CommandId::DropObject, ToolFlag::DropObject},
    {CommandId::ExtractObject, ToolFlag::ExtractObject},
    {CommandId::ObjectFinder, ToolFlag::ObjectFinder},
    {CommandId::Refresh, ToolFlag::Refresh},
    {CommandId::SaveObject, ToolFlag::SaveObject},
    {CommandId::Disconnect, ToolFlag::DbDisconnect},
    {CommandId::ExplainPlan, ToolFlag::ExplainPlan},
    {CommandId::CompileObject, ToolFlag::CompileSource},
    {CommandId::MySqlOptimize, ToolFlag::MySqlOptimize},
    {CommandId::MySqlCheckQuick, ToolFlag::MySqlCheck},
    {CommandId::MySqlCheckFast, ToolFlag::MySqlCheck},
    {CommandId::MySqlCheckChanged, ToolFlag::MySqlCheck},
    {CommandId::MySqlCheckExtended, ToolFlag::MySqlCheck},
    {CommandId::MySqlAnalyze, ToolFlag::MySqlAnalyze},
    {CommandId::MySqlRepairQuick, ToolFlag::MySqlRepair},
    {CommandId::MySqlRepairExtended, ToolFlag::MySqlRepair},
    {CommandId::NewConnection, ToolFlag::OracleConnect},
    {CommandId::SqlWindow, ToolFlag::SqlWindow},
    {CommandId::Break, ToolFlag::Break},
    {CommandId::TablespaceChecker, ToolFlag::TablespaceChecker},
    {CommandId::ImageViewer, ToolFlag::ImageViewer},
    {CommandId::RemoveFiles, ToolFlag::RemoveFile},
    {CommandId::CreateMySqlDatabase, ToolFlag::CreateDB},
    {CommandId::DropMySqlDatabase, ToolFlag::DropDB},
    {CommandId::SessionManager, ToolFlag::Session},
    {CommandId::MarkColumnsUnused, ToolFlag::MarkColumnDrop},
    {CommandId::EnableObject, ToolFlag::EnableObject},
    {CommandId::DisableObject, ToolFlag::DisableObject},
    {CommandId::DropUnusedColumns, ToolFlag::DropUnusedColumns},
    {CommandId::PlayAudio, ToolFlag::MP3Play},
    {CommandId::StopAudio, ToolFlag::MP3Play},
    {CommandId::UserManager, ToolFlag::Usermanager},
};

// The debugger's step commands: one range of ids.
constexpr int kFirstDebugStep = CommandId::DebugGo;
constexpr int kLastDebugStep = CommandId::DebugBreakpoint;

// The flags a focused node leaves as they are or switches on itself: the connection folder's and
// every system's connect flag.
constexpr ToolFlag kKeptByFocus[] = {ToolFlag::SqlWindow, ToolFlag::Workbench};

bool contains(std::span<const ToolFlag> flags, ToolFlag flag) {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool isOnAtFocus(ToolFlag flag) {
    return flag == ToolFlag::ConnectionFolder ||
           std::any_of(ConnectionKinds::All.begin(), ConnectionKinds::All.end(),
                       [flag](const ConnectionKind* kind) { return kind->connectFlag == flag; });
}

} // namespace

ToolStateFlags::ToolStateFlags() {
    m_flags[static_cast<std::size_t>(ToolFlag::SqlWindow)] = 1;
}

void ToolStateFlags::Set(ToolFlag flag, int value) {
    int& stored = m_flags[static_cast<std::size_t>(flag)];
    if (stored != value) {
        stored = value;
        Changed();
    }
}

void ToolStateFlags::Store(bool& member, bool on) {
    if (member != on) {
        member = on;
        Changed();
    }
}

void ToolStateFlags::Changed() const {
    if (m_changed) {
        m_changed();
    }
}

std::optional<ToolFlag> ToolStateFlags::FlagOfCommand(int commandId) {
    if (const ConnectionKind* kind = ConnectionKinds::ofConnectCommand(commandId); kind != nullptr) {
        return kind->connectFlag;
    }
    const auto* row = std::find_if(std::begin(kFlagCommands), std::end(kFlagCommands),
                                   [commandId](const FlagCommand& r) { return r.commandId == commandId; });
    if (row == std::end(kFlagCommands)) {
        return std::nullopt;
    }
    return row->flag;
}

bool ToolStateFlags::UpdateCommand(int commandId, CommandState& state) const {
    if (const auto flag = FlagOfCommand(commandId)) {
        state.enabled = Get(*flag) != 0;
        return true;
    }
    switch (commandId) {
    case CommandId::Debugger:
        state.enabled = Get(ToolFlag::Debugger) != 0 && !m_debuggerRunning;
        state.checked = m_debuggerMode;
        return true;
    case CommandId::Profiler:
        state.enabled = Get(ToolFlag::Profiler) != 0;
        state.checked = m_profilerState;
        return true;
    case CommandId::FullScreen:
        state.enabled = true;
        state.checked = m_fullScreen;
        return true;
    case CommandId::German:
    case CommandId::English:
        state.enabled = false;
        state.checked = m_language == QLatin1String(commandId == CommandId::German ? "GERMAN" : "ENGLISH");
        return true;
    case CommandId::MacroManager:
    case CommandId::PlayMacro:
        state.enabled = true;
        return true;
    default:
        break;
    }
    if (commandId >= kFirstDebugStep && commandId <= kLastDebugStep) {
        state.enabled = m_debuggerRunning;
        return true;
    }
    return false;
}

void ToolStateFlags::OnNodeFocus() {
    bool changed = false;
    for (int i = 0; i < ToolFlagCount; ++i) {
        const auto flag = static_cast<ToolFlag>(i);
        if (contains(kKeptByFocus, flag)) {
            continue;
        }
        const int value = isOnAtFocus(flag) ? 1 : 0;
        changed = changed || m_flags[static_cast<std::size_t>(i)] != value;
        m_flags[static_cast<std::size_t>(i)] = value;
    }
    if (changed) {
        Changed();
    }
}
