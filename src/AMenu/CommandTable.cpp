#include "AMenu/CommandTable.h"

#include "AMenu/MenuCommandTable.h"
#include "platform/CommandIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

namespace C = CommandId;

// The keys are the main frame's: F2 and F3 edit and browse the tree's node. The editor keeps its own
// F2 and F3 (next bookmark, find next) for while it has the focus.
constexpr CommandRow commands[] = {
    {C::FileNew, QT_TRANSLATE_NOOP("Commands", "&New"), "Ctrl+N", ""},
    {C::FileOpen, QT_TRANSLATE_NOOP("Commands", "&Open..."), "Ctrl+O", ""},
    {C::FileSave, nullptr, "Ctrl+S", ""},
    {C::Print, nullptr, "Ctrl+P", ""},
    {C::Options, QT_TRANSLATE_NOOP("Commands", "&Options"), "", "options"},
    {C::AppExit, QT_TRANSLATE_NOOP("Commands", "E&xit"), "", ""},
    {C::AppAbout, QT_TRANSLATE_NOOP("Commands", "&About KorvaneSQL..."), "", ""},
    {C::Cut, nullptr, "Ctrl+X", ""},
    {C::Copy, nullptr, "Ctrl+C", ""},
    {C::Paste, nullptr, "Ctrl+V", ""},
    {C::EditElementText, nullptr, "F2", ""},
    {C::CopyElementText, nullptr, "", ""},
    {C::Refresh, nullptr, "F5", ""},
    {C::Execute, nullptr, "F9", ""},
    {C::NewConnection, QT_TRANSLATE_NOOP("Commands", "Connect to RDBMS"), "", "connect"},
    {C::ConnectionFolder, nullptr, "", ""},
    {C::SqlWindow, QT_TRANSLATE_NOOP("Commands", "Open SQL editor"), "Ctrl+M", "sql-window"},
    {C::BrowseData, nullptr, "F3", ""},
    {C::ObjectFinder, nullptr, "", ""},
    {C::DatabaseSize, QT_TRANSLATE_NOOP("Commands", "Database size"), "", "database-size"},
    {C::LockManager, nullptr, "", ""},
    {C::SessionManager, nullptr, "", ""},
    {C::ExplainPlan, nullptr, "", ""},
    {C::Undo, nullptr, "Ctrl+Z", ""},
    {C::Redo, QT_TRANSLATE_NOOP("Commands", "&Redo"), "Ctrl+Y", "redo"},
    {C::Find, QT_TRANSLATE_NOOP("Commands", "&Find..."), "Ctrl+F", "find"},
    {C::FindNext, QT_TRANSLATE_NOOP("Commands", "Find next"), "", "find-next"},
    {C::FindPrevious, QT_TRANSLATE_NOOP("Commands", "Find previous"), "Shift+F3", "find-previous"},
    {C::Replace, QT_TRANSLATE_NOOP("Commands", "R&eplace..."), "Ctrl+H", "replace"},
    {C::ToggleBookmark, QT_TRANSLATE_NOOP("Commands", "Toggle bookmark"), "Ctrl+F2", "bookmark"},
    {C::NextBookmark, QT_TRANSLATE_NOOP("Commands", "Next bookmark"), "", "bookmark-next"},
    {C::PreviousBookmark, QT_TRANSLATE_NOOP("Commands", "Previous bookmark"), "Shift+F2",
     "bookmark-previous"},
    {C::ClearBookmarks, QT_TRANSLATE_NOOP("Commands", "Clear bookmarks"), "", "bookmark-clear"},
    {C::MacroManager, nullptr, "", ""},
    {C::DebugGo, QT_TRANSLATE_NOOP("Commands", "Debugger go"), "", ""},
    {C::DebugRunToCursor, QT_TRANSLATE_NOOP("Commands", "Debugger run to cursor"), "Alt+F8", "run-to-cursor"},
    {C::DebugStepOver, QT_TRANSLATE_NOOP("Commands", "Debugger step over line"), "F10", "step-over"},
    {C::DebugStepInto, QT_TRANSLATE_NOOP("Commands", "Debugger step into line"), "F11", "step-into"},
    {C::DebugStop, QT_TRANSLATE_NOOP("Commands", "Debugger stop"), "Shift+F9", ""},
    {C::DebugAutoStepOver, QT_TRANSLATE_NOOP("Commands", "Debugger automatic step over line"), "Alt+F10",
     "auto-step-over"},
    {C::DebugAutoStepInto, QT_TRANSLATE_NOOP("Commands", "Debugger automatic step into line"), "Alt+F11",
     "auto-step-into"},
    {C::DebugEvaluateVariable, QT_TRANSLATE_NOOP("Commands", "Evaluate variable"), "Alt+F5", "step-out"},
    {C::DebugBreakpoint, QT_TRANSLATE_NOOP("Commands", "Debugger set breakpoint"), "F8", "breakpoint"},
    // The SQL window's: its tool bar, its menu and its keys. Ctrl+Break stops the statement from
    // anywhere in the window (Qt names the Break key Pause).
    {C::ExecuteStatement, nullptr, "", ""},
    {C::ExecuteCurrentLine, QT_TRANSLATE_NOOP("Commands", "Execute current &line"), "", "execute-line"},
    {C::CancelStatement, QT_TRANSLATE_NOOP("Commands", "&Cancel statement"), "Ctrl+Pause",
     "cancel-statement"},
    {C::Commit, QT_TRANSLATE_NOOP("Commands", "C&ommit"), "", "commit"},
    {C::Rollback, QT_TRANSLATE_NOOP("Commands", "&Rollback"), "", "rollback"},
    {C::Watchdog, QT_TRANSLATE_NOOP("Commands", "&Watchdog"), "", "watchdog"},
    {C::EditorDelete, QT_TRANSLATE_NOOP("Commands", "&Delete all"), "", ""},
    {C::NewObject, nullptr, "Alt+I", ""},
    {C::AlterObject, nullptr, "Alt+A", ""},
    {C::DropObject, nullptr, "Alt+D", ""},
    {C::SaveObject, QT_TRANSLATE_NOOP("Commands", "Save object"), "Alt+S", "save-object"},
    {C::ExtractObject, QT_TRANSLATE_NOOP("Commands", "Extract"), "", "extract"},
    {C::AddColumn, QT_TRANSLATE_NOOP("Commands", "Add column (Alt +)"), "", ""},
    {C::DropColumn, QT_TRANSLATE_NOOP("Commands", "Drop column (Alt -)"), "", ""},
    {C::Disconnect, nullptr, "", ""},
    {C::PlSqlToC, QT_TRANSLATE_NOOP("Commands", "PL/SQL -> C"), "", "plsql-to-c"},
    {C::Profiler, QT_TRANSLATE_NOOP("Commands", "Profiler"), "", "profiler"},
    {C::SourceCheck, nullptr, "", ""},
    {C::Debugger, QT_TRANSLATE_NOOP("Commands", "Debugger"), "", "debugger"},
    {C::ViewWorkspace, QT_TRANSLATE_NOOP("Commands", "Workspace Window"), "Alt+0", "workspace-window"},
    {C::ViewOutput, nullptr, "Alt+2", ""},
    {C::ViewWatchlist, QT_TRANSLATE_NOOP("Commands", "&Watchlist Window"), "Alt+3", "watchlist-window"},
    {C::ViewBreakpoints, QT_TRANSLATE_NOOP("Commands", "&Breakpoints"), "Alt+4", "breakpoints-window"},
    {C::ViewCallstack, QT_TRANSLATE_NOOP("Commands", "&Callstack"), "Alt+5", "callstack-window"},
    {C::ClearOutput, nullptr, "", ""},
    {C::MySqlOptimize, QT_TRANSLATE_NOOP("Commands", "&Optimize"), "", ""},
    {C::MySqlCheckQuick, QT_TRANSLATE_NOOP("Commands", "&Quick"), "", ""},
    {C::MySqlCheckFast, QT_TRANSLATE_NOOP("Commands", "&Fast"), "", ""},
    {C::MySqlCheckChanged, QT_TRANSLATE_NOOP("Commands", "&Changed"), "", ""},
    {C::MySqlCheckExtended, QT_TRANSLATE_NOOP("Commands", "&Extended"), "", ""},
    {C::MySqlAnalyze, QT_TRANSLATE_NOOP("Commands", "&Analyze"), "", ""},
    {C::MySqlRepairQuick, QT_TRANSLATE_NOOP("Commands", "&Quick"), "", ""},
    {C::MySqlRepairExtended, QT_TRANSLATE_NOOP("Commands", "&Extended"), "", ""},
    {C::NewProject, QT_TRANSLATE_NOOP("Commands", "New project"), "", ""},
    {C::SaveProject, QT_TRANSLATE_NOOP("Commands", "Save project"), "Ctrl+J", ""},
    {C::MergeProject, QT_TRANSLATE_NOOP("Commands", "&Merge project"), "", ""},
    {C::OpenProject, QT_TRANSLATE_NOOP("Commands", "Open project"), "", ""},
    {C::SaveProjectAs, QT_TRANSLATE_NOOP("Commands", "Save project as ..."), "", ""},
    {C::RemoveFiles, nullptr, "Ctrl+R", ""},
    {C::FullScreen, nullptr, "F12", ""},
    {C::EditHotKeys, QT_TRANSLATE_NOOP("Commands", "&Edit HotKeys"), "", ""},
    {C::MenuSetup, QT_TRANSLATE_NOOP("Commands", "&Menu setup"), "", ""},
    {C::LogoAlphaBlending, QT_TRANSLATE_NOOP("Commands", "&Change logo alphablending"), "", ""},
    {C::KnowledgeBase, QT_TRANSLATE_NOOP("Commands", "&Knowledge Base (Forum)"), "", ""},
    {C::KnowledgeBaseServers, QT_TRANSLATE_NOOP("Commands", "Knowledge Base &Servers..."), "", ""},
    {C::ForumNewThread, QT_TRANSLATE_NOOP("Commands", "New thread"), "", ""},
    {C::ForumOpenThread, QT_TRANSLATE_NOOP("Commands", "Open Thread"), "", ""},
    {C::ForumMarkAllRead, QT_TRANSLATE_NOOP("Commands", "Marked all as already viewed"), "", ""},
    {C::ForumRegister, QT_TRANSLATE_NOOP("Commands", "Register into forums"), "", ""},
    {C::ForumThreadSend, QT_TRANSLATE_NOOP("Commands", "Send new thread"), "", ""},
    {C::HelpFinder, QT_TRANSLATE_NOOP("Commands", "KorvaneSQL Help"), "F1", ""},
    {C::HelpTopics, QT_TRANSLATE_NOOP("Commands", "&Help topics"), "", ""},
    {C::Tutorials, QT_TRANSLATE_NOOP("Commands", "Tutorials"), "", ""},
    {C::English, QT_TRANSLATE_NOOP("Commands", "&English"), "", ""},
    {C::German, QT_TRANSLATE_NOOP("Commands", "&German"), "", ""},
};

constexpr int mainButtons[] = {C::FileNew,
                               C::FileOpen,
                               C::FileSave,
                               C::Print,
                               C::Options,
                               0,
                               C::Cut,
                               C::Copy,
                               C::Paste,
                               C::EditElementText,
                               C::CopyElementText,
                               0,
                               C::Refresh,
                               0,
                               C::Execute,
                               0,
                               C::NewConnection,
                               C::ConnectionFolder,
                               0,
                               C::SqlWindow,
                               C::BrowseData,
                               0,
                               C::ObjectFinder,
                               C::DatabaseSize,
                               C::LockManager,
                               C::SessionManager,
                               C::ExplainPlan,
                               C::ViewOutput,
                               0,
                               C::Undo,
                               0,
                               C::Redo,
                               C::Find,
                               0,
                               C::FindNext,
                               C::FindPrevious,
                               C::Replace,
                               C::ToggleBookmark,
                               0,
                               C::NextBookmark,
                               C::PreviousBookmark,
                               C::ClearBookmarks,
                               0,
                               C::MacroManager,
                               0,
                               C::AppAbout};
constexpr int debugButtons[] = {C::DebugGo,
                                C::DebugRunToCursor,
                                C::DebugStepOver,
                                C::DebugStepInto,
                                0,
                                C::DebugStop,
                                0,
                                C::DebugAutoStepOver,
                                C::DebugAutoStepInto,
                                0,
                                C::DebugEvaluateVariable,
                                C::DebugBreakpoint};
constexpr int objectButtons[] = {
    C::NewObject, C::AlterObject, C::DropObject, C::SaveObject, 0, C::ExtractObject, 0, C::Disconnect};
constexpr int toolButtons[] = {C::PlSqlToC, C::Profiler, C::SourceCheck, C::Debugger};

// In the order the main frame lays them out: main, object, tools, debug.
const ToolBarRow toolBars[] = {
    {99, QT_TRANSLATE_NOOP("Commands", "Standard"), mainButtons},
    {277, QT_TRANSLATE_NOOP("Commands", "Objects"), objectButtons},
    {350, QT_TRANSLATE_NOOP("Commands", "Tools"), toolButtons},
    {317, QT_TRANSLATE_NOOP("Commands", "Debug"), debugButtons},
};

// F9 and Alt+F9 are the SQL editor's own keys; the main window's F9 is Execute.
constexpr WindowKeyRow windowKeys[] = {
    {C::ExecuteStatement, "F9"},
    {C::ExecuteCurrentLine, "Alt+F9"},
};

} // namespace

std::span<const CommandRow> CommandRows() {
    return commands;
}

const CommandRow* FindCommand(int id) {
    const auto* it = std::find_if(std::begin(commands), std::end(commands),
                                  [id](const CommandRow& row) { return row.id == id; });
    return it != std::end(commands) ? it : nullptr;
}

QString CommandCaption(const CommandRow& row) {
    if (row.caption != nullptr) {
        return QCoreApplication::translate("Commands", row.caption);
    }
    return CommandCaption(row.id);
}

QString CommandCaption(int id) {
    if (const MenuCommandRow* menuRow = FindMenuCommand(id); menuRow != nullptr) {
        // The part after the tab names the key, which an action shows itself.
        return Strings::load(menuRow->captionId).section(u'\t', 0, 0);
    }
    const CommandRow* row = FindCommand(id);
    return row != nullptr && row->caption != nullptr ? CommandCaption(*row) : QString();
}

std::span<const WindowKeyRow> WindowKeyRows() {
    return windowKeys;
}

std::span<const ToolBarRow> ToolBarRows() {
    return toolBars;
}
