#include "Shell/ToolStateFlags.h"

#include "platform/CommandIds.h"

#include <algorithm>
#include <iterator>

namespace {

struct FlagCommand {
    int commandId;
    ToolFlag flag;
};

// The commands whose update handler only reads one flag.
constexpr FlagCommand kFlagCommands[] = {
    {828, ToolFlag::TablespaceOffline},
    {829, ToolFlag::TablespaceOnline},
    {8718, ToolFlag::Instance},
    {8719, ToolFlag::DatabaseMonitor},
    {32773, ToolFlag::Sourcechecker},
    {CommandId::OracleConnect, ToolFlag::OracleConnect},
    {CommandId::MySqlConnect, ToolFlag::MySqlConnect},
    {32827, ToolFlag::EditText},
    {32828, ToolFlag::Workbench},
    {32833, ToolFlag::ConnectionFolder},
    {32834, ToolFlag::Lock},
    {32837, ToolFlag::Browse},
    {32839, ToolFlag::DbSize},
    {32840, ToolFlag::Execute},
    {32843, ToolFlag::NewObject},
    {32844, ToolFlag::AlterObject},
    {32845, ToolFlag::DropObject},
    {32846, ToolFlag::ExtractObject},
    {32847, ToolFlag::ObjectFinder},
    {32848, ToolFlag::Refresh},
    {32851, ToolFlag::SaveObject},
    {32852, ToolFlag::DbDisconnect},
    {32854, ToolFlag::ExplainPlan},
    {32856, ToolFlag::CompileSource},
    {32862, ToolFlag::MySqlOptimize},
    {32870, ToolFlag::MySqlCheck},
    {32871, ToolFlag::MySqlCheck},
    {32872, ToolFlag::MySqlCheck},
    {32873, ToolFlag::MySqlCheck},
    {32874, ToolFlag::MySqlAnalyze},
    {32875, ToolFlag::MySqlRepair},
    {32876, ToolFlag::MySqlRepair},
    {CommandId::VelocisConnect, ToolFlag::VelocisConnect},
    {CommandId::InterbaseConnect, ToolFlag::InterbaseConnect},
    {32899, ToolFlag::OracleConnect},
    {32900, ToolFlag::SqlWindow},
    {32908, ToolFlag::Break},
    {32920, ToolFlag::TablespaceChecker},
    {32924, ToolFlag::ImageViewer},
    {32925, ToolFlag::RemoveFile},
    {32929, ToolFlag::CreateDB},
    {32930, ToolFlag::DropDB},
    {32934, ToolFlag::Session},
    {32937, ToolFlag::MarkColumnDrop},
    {32938, ToolFlag::EnableObject},
    {32939, ToolFlag::DisableObject},
    {32941, ToolFlag::DropUnusedColumns},
    {32947, ToolFlag::MP3Play},
    {32948, ToolFlag::MP3Play},
    {32953, ToolFlag::Usermanager},
    {CommandId::PostgreSQLConnect, ToolFlag::PostgreSQLConnect},
    {CommandId::MSSQLServerConnect, ToolFlag::MSSQLServerConnect},
};

constexpr int kProfiler = 32909;
constexpr int kDebugger = 32910;
constexpr int kFirstDebugStep = 32881;
constexpr int kLastDebugStep = 32889;
constexpr int kFullScreen = 32842;
constexpr int kGerman = 32943;
constexpr int kEnglish = 32944;
constexpr int kMacroManager = 8741;
constexpr int kPlayMacro = 8743;

// The flags a focused node leaves as they are or switches on itself.
constexpr ToolFlag kKeptByFocus[] = {ToolFlag::SqlWindow, ToolFlag::Workbench};
constexpr ToolFlag kOnAtFocus[] = {ToolFlag::ConnectionFolder,  ToolFlag::OracleConnect,
                                   ToolFlag::MySqlConnect,      ToolFlag::InterbaseConnect,
                                   ToolFlag::VelocisConnect,    ToolFlag::PostgreSQLConnect,
                                   ToolFlag::MSSQLServerConnect};

template <typename Range> bool contains(const Range& range, ToolFlag flag) {
    return std::find(std::begin(range), std::end(range), flag) != std::end(range);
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
    case kDebugger:
        state.enabled = Get(ToolFlag::Debugger) != 0 && !m_debuggerRunning;
        state.checked = m_debuggerMode;
        return true;
    case kProfiler:
        state.enabled = Get(ToolFlag::Profiler) != 0;
        state.checked = m_profilerState;
        return true;
    case kFullScreen:
        state.enabled = true;
        state.checked = m_fullScreen;
        return true;
    case kGerman:
    case kEnglish:
        state.enabled = false;
        state.checked = m_language == QLatin1String(commandId == kGerman ? "GERMAN" : "ENGLISH");
        return true;
    case kMacroManager:
    case kPlayMacro:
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
        const int value = contains(kOnAtFocus, flag) ? 1 : 0;
        changed = changed || m_flags[static_cast<std::size_t>(i)] != value;
        m_flags[static_cast<std::size_t>(i)] = value;
    }
    if (changed) {
        Changed();
    }
}
