#include "Shell/NamedCommands.h"

#include "Shell/CAcceleratorManager.h"

namespace {

struct NamedCommand {
    int commandId;
    const char* name;
};

// The names are stored with the user's keys: they stay as they are.
constexpr NamedCommand namedCommands[] = {
    {57600, "File new"},
    {57601, "File open"},
    {32857, "File save"},
    {32925, "Remove files from project"},
    {32786, "View workspace window"},
    {32776, "View output window"},
    {32946, "View watchlist window"},
    {32949, "View breakpoint window"},
    {32950, "View callstack window"},
    {32844, "Alter database objects"},
    {57634, "Copy edit text"},
    {32845, "Drop database objects"},
    {8739, "Open formular editor in grid"},
    {8736, "Generate SQL statement"},
    {32843, "Insert new database object"},
    {8721, "Project save"},
    {32900, "Start SQL editor"},
    {8731, "Show linenumbers in editor"},
    {32851, "Save database objects"},
    {57637, "Paste text"},
    {32921, "Add record in table dialog"},
    {57635, "Cut text"},
    {32836, "Goto end"},
    {57670, "Help"},
    {57669, "Context sensitive help"},
    {32883, "Debugger step over line"},
    {32886, "Debugger automatic step over line"},
    {32884, "Debugger step into line"},
    {32887, "Debugger automatic step into line"},
    {32842, "Full screen mode"},
    {32827, "Edit text"},
    {32837, "SQL Browser"},
    {32848, "Refresh"},
    {57680, "Next pane"},
    {57681, "Previous pane"},
    {32889, "Debugger set breakpoint"},
    {32882, "Debugger run to cursor"},
    {32840, "Execute statement"},
    {32885, "Debugger stop"},
    {32922, "Delete record in table dialog"},
    {8743, "Play a makro"},
    {57664, "About"},
};

} // namespace

void RegisterNamedCommands(CAcceleratorManager& manager) {
    for (const NamedCommand& command : namedCommands) {
        manager.AddCommand(command.commandId, QString::fromLatin1(command.name));
    }
}
