#include "Shell/NamedCommands.h"

#include "Shell/CAcceleratorManager.h"
#include "platform/CommandIds.h"

namespace {

namespace C = CommandId;

struct NamedCommand {
    int commandId;
    const char* name;
};

// The names are stored with the user's keys: they stay as they are.
constexpr NamedCommand namedCommands[] = {
    {C::FileNew, "File new"},
    {C::FileOpen, "File open"},
    {C::FileSave, "File save"},
    {C::RemoveFiles, "Remove files from project"},
    {C::ViewWorkspace, "View workspace window"},
    {C::ViewOutput, "View output window"},
    {C::ViewWatchlist, "View watchlist window"},
    {C::ViewBreakpoints, "View breakpoint window"},
    {C::ViewCallstack, "View callstack window"},
    {C::AlterObject, "Alter database objects"},
    {C::Copy, "Copy edit text"},
    {C::DropObject, "Drop database objects"},
    {C::EditRecord, "Open formular editor in grid"},
    {C::GenerateSql, "Generate SQL statement"},
    {C::NewObject, "Insert new database object"},
    {C::SaveProject, "Project save"},
    {C::SqlWindow, "Start SQL editor"},
    {C::LineNumbers, "Show linenumbers in editor"},
    {C::SaveObject, "Save database objects"},
    {C::Paste, "Paste text"},
    {C::AddColumn, "Add record in table dialog"},
    {C::Cut, "Cut text"},
    {C::GotoEnd, "Goto end"},
    {C::HelpFinder, "Help"},
    {C::ContextHelp, "Context sensitive help"},
    {C::DebugStepOver, "Debugger step over line"},
    {C::DebugAutoStepOver, "Debugger automatic step over line"},
    {C::DebugStepInto, "Debugger step into line"},
    {C::DebugAutoStepInto, "Debugger automatic step into line"},
    {C::FullScreen, "Full screen mode"},
    {C::EditElementText, "Edit text"},
    {C::BrowseData, "SQL Browser"},
    {C::Refresh, "Refresh"},
    {C::NextPane, "Next pane"},
    {C::PreviousPane, "Previous pane"},
    {C::DebugBreakpoint, "Debugger set breakpoint"},
    {C::DebugRunToCursor, "Debugger run to cursor"},
    {C::Execute, "Execute statement"},
    {C::DebugStop, "Debugger stop"},
    {C::DropColumn, "Delete record in table dialog"},
    {C::PlayMacro, "Play a makro"},
    {C::AppAbout, "About"},
};

} // namespace

void RegisterNamedCommands(CAcceleratorManager& manager) {
    for (const NamedCommand& command : namedCommands) {
        manager.AddCommand(command.commandId, QString::fromLatin1(command.name));
    }
}
