#include "Shell/MainMenuTable.h"

#include "Kernel/ConnectionIds.h"
#include "platform/CommandIds.h"

#include <QtGlobal>

namespace {

namespace C = CommandId;
using Kind = MainMenuEntry::Kind;

constexpr MainMenuEntry command(int id) {
    return {Kind::Command, id, nullptr, {}};
}
constexpr MainMenuEntry separator() {
    return {Kind::Separator, 0, nullptr, {}};
}
constexpr MainMenuEntry submenu(const char* title, std::span<const int> commands) {
    return {Kind::Submenu, 0, title, commands};
}

constexpr auto& connectCommands = ConnectionKinds::ConnectCommands;
constexpr auto& sqlWindowCommands = ConnectionKinds::SqlEditorCommands;
constexpr int caseCommands[] = {C::LowerCase, C::UpperCase, C::Capitalize, C::Sentencize, C::SwapCase};
constexpr int highlightingCommands[] = {
    C::ViewAsNone,       C::ViewAsCpp,   C::ViewAsJava,      0,
    C::ViewAsOracle,     C::ViewAsMySql, C::ViewAsInterbase, C::ViewAsVelocis,
    C::ViewAsPostgreSQL, C::ViewAsMSSQL};
constexpr int checkTableCommands[] = {C::MySqlCheckQuick, C::MySqlCheckFast, C::MySqlCheckChanged,
                                      C::MySqlCheckExtended};
constexpr int repairTableCommands[] = {C::MySqlRepairQuick, C::MySqlRepairExtended};
constexpr int languageCommands[] = {C::English, C::German};

// The recent-file list is the submenu at position 13 of the first popup: its filler finds it there.
constexpr MainMenuEntry projectMenu[] = {
    command(C::FileNew),
    command(C::FileOpen),
    command(C::FileSave),
    command(C::Print),
    separator(),
    command(C::NewProject),
    command(C::OpenProject),
    command(C::MergeProject),
    command(C::SaveProject),
    command(C::SaveProjectAs),
    separator(),
    command(C::AddFilesToProject),
    separator(),
    {Kind::RecentFiles, 0, QT_TRANSLATE_NOOP("Commands", "Last recent files"), {}},
    separator(),
    command(C::AppExit),
};
static_assert(projectMenu[13].kind == Kind::RecentFiles, "the recent files stay at position 13");

// The object commands act on the work bar's selected node, as the tree element commands do.
constexpr MainMenuEntry editMenu[] = {
    command(C::Undo),
    command(C::Redo),
    separator(),
    command(C::Cut),
    command(C::Copy),
    command(C::Paste),
    separator(),
    command(C::EditElementText),
    command(C::CopyElementText),
    separator(),
    command(C::NewFolder),
    command(C::DeleteFolder),
    command(C::RemoveFiles),
    separator(),
    command(C::NewObject),
    command(C::AlterObject),
    command(C::DropObject),
    command(C::ExtractObject),
    command(C::CompileObject),
    command(C::EnableObject),
    command(C::DisableObject),
    separator(),
    command(C::MarkColumnsUnused),
    command(C::DropUnusedColumns),
    command(C::TablespaceOnline),
    command(C::TablespaceOffline),
};

constexpr MainMenuEntry editorMenu[] = {
    command(C::Find),
    command(C::FindNext),
    command(C::FindPrevious),
    command(C::Replace),
    separator(),
    command(C::ToggleBookmark),
    command(C::NextBookmark),
    command(C::PreviousBookmark),
    command(C::ClearBookmarks),
    separator(),
    submenu(QT_TRANSLATE_NOOP("Commands", "Chan&ge case"), caseCommands),
    command(C::LineNumbers),
    submenu(QT_TRANSLATE_NOOP("Commands", "Syntax &highlighting"), highlightingCommands),
};

// The statement of the active SQL window: its editor's commands, which its tool bar shares.
constexpr MainMenuEntry sqlMenu[] = {
    command(C::ExecuteStatement),
    command(C::ExecuteCurrentLine),
    command(C::CancelStatement),
    separator(),
    command(C::Commit),
    command(C::Rollback),
    separator(),
    command(C::Watchdog),
    separator(),
    command(C::EditorDelete),
    command(C::Close),
};

constexpr MainMenuEntry toolsMenu[] = {
    submenu(QT_TRANSLATE_NOOP("Commands", "Connect to RDBMS"), connectCommands),
    command(C::ConnectionFolder),
    command(C::Disconnect),
    separator(),
    submenu(QT_TRANSLATE_NOOP("Commands", "Open SQL editor"), sqlWindowCommands),
    command(C::BrowseData),
    command(C::Execute),
    command(C::Refresh),
    separator(),
    command(C::CreateMySqlDatabase),
    command(C::DropMySqlDatabase),
    command(C::MySqlOptimize),
    submenu(QT_TRANSLATE_NOOP("Commands", "&Check table"), checkTableCommands),
    command(C::MySqlAnalyze),
    submenu(QT_TRANSLATE_NOOP("Commands", "&Repair table"), repairTableCommands),
    separator(),
    command(C::ObjectFinder),
    command(C::DatabaseSize),
    command(C::LockManager),
    command(C::SessionManager),
    command(C::UserManager),
    command(C::ExplainPlan),
    command(C::DatabaseMonitor),
    command(C::InstanceManager),
    command(C::TablespaceChecker),
    separator(),
    command(C::SourceCheck),
    command(C::Debugger),
    command(C::Profiler),
    command(C::PlSqlToC),
};

constexpr MainMenuEntry viewMenu[] = {
    command(C::ViewWorkspace),
    command(C::ViewOutput),
    command(C::ViewWatchlist),
    command(C::ViewBreakpoints),
    command(C::ViewCallstack),
    separator(),
    command(C::FullScreen),
    separator(),
    command(C::FileTabs),
    command(C::NextWindow),
    command(C::PreviousWindow),
    command(C::ManageWindows),
    separator(),
    command(C::SaveAll),
    command(C::CloseAll),
    command(C::DestroyAll),
};

constexpr MainMenuEntry extrasMenu[] = {
    command(C::Options),
    command(C::EditHotKeys),
    command(C::MenuSetup),
    command(C::LogoAlphaBlending),
    separator(),
    command(C::MacroManager),
    command(C::RecordMacro),
    command(C::PlayMacro),
    separator(),
    command(C::ImageViewer),
    command(C::PlayAudio),
    command(C::StopAudio),
    separator(),
    submenu(QT_TRANSLATE_NOOP("Commands", "&Language"), languageCommands),
    separator(),
    command(C::KnowledgeBase),
    command(C::KnowledgeBaseServers),
};

constexpr MainMenuEntry helpMenu[] = {
    command(C::HelpFinder), command(C::HelpTopics), command(C::Tutorials), separator(), command(C::AppAbout),
};

using Shown = MainMenuPopup::Shown;

constexpr MainMenuPopup popups[] = {
    {QT_TRANSLATE_NOOP("Commands", "&Project"), projectMenu, Shown::Always},
    {QT_TRANSLATE_NOOP("Commands", "&Edit"), editMenu, Shown::Always},
    {QT_TRANSLATE_NOOP("Commands", "Editor"), editorMenu, Shown::Always},
    // Alt+S is Save object's key, so the menu opens with Alt+Q.
    {QT_TRANSLATE_NOOP("Commands", "S&QL"), sqlMenu, Shown::InSqlWindow},
    {QT_TRANSLATE_NOOP("Commands", "&Tools"), toolsMenu, Shown::Always},
    {QT_TRANSLATE_NOOP("Commands", "&View"), viewMenu, Shown::Always},
    {QT_TRANSLATE_NOOP("Commands", "E&xtras"), extrasMenu, Shown::Always},
    {QT_TRANSLATE_NOOP("Commands", "&?"), helpMenu, Shown::Always},
};

} // namespace

std::span<const MainMenuPopup> MainMenuPopups() {
    return popups;
}

std::span<const int> DropDownCommands(int buttonId) {
    switch (buttonId) {
    case C::NewConnection:
        return connectCommands;
    case C::SqlWindow:
        return sqlWindowCommands;
    default:
        return {};
    }
}
