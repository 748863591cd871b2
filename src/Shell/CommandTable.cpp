#include "Shell/CommandTable.h"

#include "Shell/CommandIds.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

namespace C = CommandId;

constexpr CommandRow commands[] = {
    {C::FileNew, QT_TRANSLATE_NOOP("Commands", "&New"), "Ctrl+N", "N"},
    {C::FileOpen, QT_TRANSLATE_NOOP("Commands", "&Open..."), "Ctrl+O", "O"},
    {C::FileSave, QT_TRANSLATE_NOOP("Commands", "&Save"), "Ctrl+S", "S"},
    {C::NewProject, QT_TRANSLATE_NOOP("Commands", "New project"), "", "Pn"},
    {C::OpenProject, QT_TRANSLATE_NOOP("Commands", "Open project"), "", "Po"},
    {C::MergeProject, QT_TRANSLATE_NOOP("Commands", "&Merge project"), "", "Pm"},
    {C::SaveProject, QT_TRANSLATE_NOOP("Commands", "Save project"), "Ctrl+J", "Ps"},
    {C::SaveProjectAs, QT_TRANSLATE_NOOP("Commands", "Save project as ..."), "", "Pa"},
    {C::Print, QT_TRANSLATE_NOOP("Commands", "&Print..."), "Ctrl+P", "P"},
    {C::Options, QT_TRANSLATE_NOOP("Commands", "&Options"), "", "Op"},
    {C::AppExit, QT_TRANSLATE_NOOP("Commands", "E&xit"), "", ""},
    {C::AppAbout, QT_TRANSLATE_NOOP("Commands", "&About KorvaneSQL..."), "", "?"},
    {C::Cut, QT_TRANSLATE_NOOP("Commands", "Cu&t"), "Ctrl+X", "Ct"},
    {C::Copy, QT_TRANSLATE_NOOP("Commands", "&Copy"), "Ctrl+C", "Cp"},
    {C::Paste, QT_TRANSLATE_NOOP("Commands", "&Paste"), "Ctrl+V", "Pa"},
    {C::EditElementText, QT_TRANSLATE_NOOP("Commands", "Edit text of tree element"), "", "Et"},
    {C::CopyElementText, QT_TRANSLATE_NOOP("Commands", "Copy text of tree element"), "", "Ce"},
    {C::Refresh, QT_TRANSLATE_NOOP("Commands", "&Refresh"), "F5", "R"},
    {C::Execute, QT_TRANSLATE_NOOP("Commands", "&Execute"), "F9", "Ex"},
    {C::NewConnection, QT_TRANSLATE_NOOP("Commands", "New connection"), "", "Cn"},
    {C::ConnectionFolder, QT_TRANSLATE_NOOP("Commands", "Connectionfolder"), "", "Cf"},
    {C::SqlWindow, QT_TRANSLATE_NOOP("Commands", "SQL window"), "", "SQL"},
    {C::BrowseData, QT_TRANSLATE_NOOP("Commands", "Browse data"), "", "Br"},
    {C::ObjectFinder, QT_TRANSLATE_NOOP("Commands", "Objectfinder"), "", "Of"},
    {C::DatabaseSize, QT_TRANSLATE_NOOP("Commands", "Database size"), "", "Ds"},
    {C::LockManager, QT_TRANSLATE_NOOP("Commands", "&Lockmanager"), "", "Lk"},
    {C::SessionManager, QT_TRANSLATE_NOOP("Commands", "Session/Processmanager"), "", "Se"},
    {C::ExplainPlan, QT_TRANSLATE_NOOP("Commands", "&Explainplan"), "", "Xp"},
    {C::Undo, QT_TRANSLATE_NOOP("Commands", "&Undo"), "Ctrl+Z", "Un"},
    {C::Redo, QT_TRANSLATE_NOOP("Commands", "&Redo"), "Ctrl+Y", "Re"},
    {C::Find, QT_TRANSLATE_NOOP("Commands", "&Find..."), "Ctrl+F", "F"},
    {C::FindNext, QT_TRANSLATE_NOOP("Commands", "Find next"), "F3", "F>"},
    {C::FindPrevious, QT_TRANSLATE_NOOP("Commands", "Find previous"), "Shift+F3", "F<"},
    {C::Replace, QT_TRANSLATE_NOOP("Commands", "R&eplace..."), "Ctrl+H", "Rp"},
    {C::ToggleBookmark, QT_TRANSLATE_NOOP("Commands", "Toggle bookmark"), "Ctrl+F2", "B"},
    {C::NextBookmark, QT_TRANSLATE_NOOP("Commands", "Next bookmark"), "F2", "B>"},
    {C::PreviousBookmark, QT_TRANSLATE_NOOP("Commands", "Previous bookmark"), "Shift+F2", "B<"},
    {C::ClearBookmarks, QT_TRANSLATE_NOOP("Commands", "Clear bookmarks"), "", "Bx"},
    {C::MacroManager, QT_TRANSLATE_NOOP("Commands", "Macro manager"), "", "M"},
    {C::DebugGo, QT_TRANSLATE_NOOP("Commands", "Debugger go"), "", "Go"},
    {C::DebugRunToCursor, QT_TRANSLATE_NOOP("Commands", "Debugger run to cursor"), "", "Rc"},
    {C::DebugStepOver, QT_TRANSLATE_NOOP("Commands", "Debugger step over line"), "", "So"},
    {C::DebugStepInto, QT_TRANSLATE_NOOP("Commands", "Debugger step into line"), "", "Si"},
    {C::DebugStop, QT_TRANSLATE_NOOP("Commands", "Debugger stop"), "", "St"},
    {C::DebugAutoStepOver, QT_TRANSLATE_NOOP("Commands", "Debugger automatic step over line"), "", "Ao"},
    {C::DebugAutoStepInto, QT_TRANSLATE_NOOP("Commands", "Debugger automatic step into line"), "", "Ai"},
    {C::DebugStepOut, QT_TRANSLATE_NOOP("Commands", "Debugger step out"), "", "Su"},
    {C::DebugBreakpoint, QT_TRANSLATE_NOOP("Commands", "Debugger set breakpoint"), "", "Bp"},
    {C::NewObject, QT_TRANSLATE_NOOP("Commands", "New object"), "", "+"},
    {C::AlterObject, QT_TRANSLATE_NOOP("Commands", "Alter object"), "", "Al"},
    {C::DropObject, QT_TRANSLATE_NOOP("Commands", "Drop object"), "", "-"},
    {C::SaveObject, QT_TRANSLATE_NOOP("Commands", "Save object"), "", "Sv"},
    {C::ExtractObject, QT_TRANSLATE_NOOP("Commands", "Extract"), "", "Xt"},
    {C::Disconnect, QT_TRANSLATE_NOOP("Commands", "Disconnect"), "", "Dc"},
    {C::PlSqlToC, QT_TRANSLATE_NOOP("Commands", "PL/SQL -> C"), "", "C"},
    {C::Profiler, QT_TRANSLATE_NOOP("Commands", "Profiler"), "", "Pr"},
    {C::SourceCheck, QT_TRANSLATE_NOOP("Commands", "Sourcecheck"), "", "Sc"},
    {C::Debugger, QT_TRANSLATE_NOOP("Commands", "Debugger"), "", "Db"},
    {C::ViewWorkspace, QT_TRANSLATE_NOOP("Commands", "Workspace Window"), "Alt+0", "Ws"},
    {C::ViewOutput, QT_TRANSLATE_NOOP("Commands", "Output Window"), "Alt+2", "Ou"},
    {C::ViewWatchlist, QT_TRANSLATE_NOOP("Commands", "&Watchlist Window"), "Alt+3", "Wl"},
    {C::ViewBreakpoints, QT_TRANSLATE_NOOP("Commands", "&Breakpoints"), "Alt+4", "Bk"},
    {C::ViewCallstack, QT_TRANSLATE_NOOP("Commands", "&Callstack"), "Alt+5", "Cs"},
    {C::ClearOutput, QT_TRANSLATE_NOOP("Commands", "Delete"), "", ""},
    {C::MySqlOptimize, QT_TRANSLATE_NOOP("Commands", "&Optimize"), "", ""},
    {C::MySqlCheckQuick, QT_TRANSLATE_NOOP("Commands", "&Quick"), "", ""},
    {C::MySqlCheckFast, QT_TRANSLATE_NOOP("Commands", "&Fast"), "", ""},
    {C::MySqlCheckChanged, QT_TRANSLATE_NOOP("Commands", "&Changed"), "", ""},
    {C::MySqlCheckExtended, QT_TRANSLATE_NOOP("Commands", "&Extended"), "", ""},
    {C::MySqlAnalyze, QT_TRANSLATE_NOOP("Commands", "&Analyze"), "", ""},
    {C::MySqlRepairQuick, QT_TRANSLATE_NOOP("Commands", "&Quick"), "", ""},
    {C::MySqlRepairExtended, QT_TRANSLATE_NOOP("Commands", "&Extended"), "", ""},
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
                                C::DebugStepOut,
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
    return QCoreApplication::translate("Commands", row.caption);
}

std::span<const ToolBarRow> ToolBarRows() {
    return toolBars;
}
