#include "AMenu/MenuCommandTable.h"

#include "Kernel/ConnectionIds.h"
#include "platform/CommandIds.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

namespace C = CommandId;

// How the commands look, but for each system's connect and SQL window commands, which come from
// the system's descriptor row. Twins such as the main frame's close (Close) and the standard close
// (FileClose) share caption and picture, so a command looks the same whichever id a window uses.
constexpr MenuCommandRow kSharedRows[] = {
    {C::FileTabs, 466, 0},                         // Open File Tabs
    {C::NextWindow, 476, 29},                      // Next Window
    {C::PreviousWindow, 477, 30},                  // Previous Window
    {C::CloseAll, 468, 22},                        // Close All
    {C::SaveAll, 470, 24},                         // Save All
    {C::ManageWindows, 478, 0},                    // Windows...
    {C::DestroyAll, 469, 23},                      // Destroy All
    {C::TablespaceOffline, 834, kNoImage},         // Set tablespace offline
    {C::TablespaceOnline, 835, kNoImage},          // Set tablespace online
    {C::DeleteItem, 761, kNoImage},                // Delete [Del]
    {C::DeleteAllItems, 762, kNoImage},            // Delete all
    {C::EditDelete, 761, kNoImage},                // Delete [Del]
    {C::EditDeleteAll, 762, kNoImage},             // Delete all
    {C::DeleteAllPrivileges, 814, kNoImage},       // Delete all privileges
    {C::SetAllPrivileges, 815, kNoImage},          // Set all privileges
    {C::ToggleAllPrivileges, 820, kNoImage},       // Toggle all privileges
    {C::DeleteEntry, 873, kNoImage},               // Delete all selected entries
    {C::WhatsThis, 889, 34},                       // What´s this ?
    {C::DeleteRecords, 912, 0},                    // Delete records
    {C::InsertRecord, 911, 0},                     // Insert new record
    {C::SelectAllTutorials, 939, kNoImage},        // Select all
    {C::SelectNewTutorials, 941, kNoImage},        // Select all new tutorials
    {C::SelectUpdateableTutorials, 940, kNoImage}, // Select all updateable tutorials
    {C::UnselectAllTutorials, 942, kNoImage},      // Unselect all
    {C::RemoveClone, 1009, kNoImage},              // Remove clone object
    {C::InstanceManager, 5107, 37},                // Instancemanager
    {C::DatabaseMonitor, 5114, 38},                // Databasemonitor
    {C::LowerCase, 1046, kNoImage},                // Lower case [Ctrl+Alt+L]
    {C::UpperCase, 1047, kNoImage},                // Upper case [Ctrl+Alt+U]
    {C::Capitalize, 1048, kNoImage},               // Capitalize [Ctrl+Alt+C]
    {C::Sentencize, 1049, kNoImage},               // Sentencize [Ctrl+ALT+J]
    {C::SwapCase, 1050, kNoImage},                 // Invert case [Ctrl+Alt+K]
    {C::LineNumbers, 1051, kNoImage},              // Linenumbers [Ctrl+Alt+N]
    {C::ViewAsPostgreSQL, 1066, 0},                // PostgreSQL SQL
    {C::ViewAsMSSQL, 1067, 0},                     // MSSQL Server SQL
    {C::FirstRecord, 1073, kNoImage},              // Jump to first record [Ctrl+Home]
    {C::LastRecord, 1074, kNoImage},               // Jump to last record [Ctrl+End]
    {C::GenerateSql, 1071, kNoImage},              // Generate SQL statement [Ctrl+Alt+G]
    {C::EditRecord, 1072, kNoImage},               // Edit record in forumlar editor [Ctrl+E]
    {C::MacroManager, 1091, 46},                   // Makromanager
    {C::RecordMacro, 1092, kNoImage},              // Record a makro
    {C::PlayMacro, 1093, kNoImage},                // Play a makro [F4]
    {C::SourceCheck, 598, 13},                     // Sourcecheck
    {C::ViewOutput, 741, 15},                      // Hide Output Window [Alt+2]
    {C::NewFolder, 364, 0},                        // New folder
    {C::PrintPreview, 483, 0},                     // Print Preview
    {C::Delete, 434, 0},                           // Delete [Del]
    {C::EditElementText, 363, 7},                  // Edit text of TreeElement [F2]
    {C::CopyElementText, 358, 6},                  // Copy text of TreeElement
    {C::AddFilesToProject, 365, 0},                // Add files to project
    {C::ConnectionFolder, 548, 32},                // Connectionfolder
    {C::LockManager, 663, 8},                      // Lockmanager
    {C::BrowseData, 392, 5},                       // Browse data [F3]
    {C::Execute, 735, 12},                         // Execute object
    {C::FullScreen, 467, 21},                      // Full Screen
    {C::NewObject, 731, 9},                        // Insert a new object [Alt+i]
    {C::AlterObject, 732, 10},                     // Alter object [Alt+a]
    {C::DropObject, 733, 11},                      // Drop object [Alt+d]
    {C::ObjectFinder, 729, 4},                     // Objectfinder
    {C::Refresh, 382, 2},                          // Refresh current node [F5]
    {C::Disconnect, 391, 1},                       // Disconnect database
    {C::ExplainPlan, 755, 31},                     // Explainplan
    {C::CompileObject, 734, 0},                    // Compile object
    {C::FileSave, 480, 20},                        // Save [Ctrl+S]
    {C::ViewAsNone, 746, 0},                       // none
    {C::ViewAsCpp, 747, 0},                        // C++
    {C::ViewAsJava, 748, 0},                       // Java
    {C::ViewAsOracle, 750, 0},                     // Oracle SQL/PLSQL
    {C::ViewAsMySql, 751, 0},                      // MySQL SQL
    {C::KillProcess, 536, 0},                      // Kill process
    {C::ShowProcessInformation, 537, 0},           // Show information
    {C::KillSelectedProcesses, 425, 0},            // Kill all selected processes
    {C::ExecuteStatement, 886, 12},                // Execute statement
    {C::TablespaceChecker, 710, 0},                // Tablespace checker
    {C::ImageViewer, 361, 0},                      // Image view
    {C::RemoveFiles, 360, 0},                      // Remove file from project
    {C::ViewAsInterbase, 752, 0},                  // Interbase SQL
    {C::CreateMySqlDatabase, 386, 0},              // Create MySQL database
    {C::DropMySqlDatabase, 384, 0},                // Drop MySQL database
    {C::SessionManager, 664, 3},                   // Sessionmanager
    {C::ViewAsVelocis, 753, 0},                    // Birdstep RDM(Velocis) SQL
    {C::MarkColumnsUnused, 545, 0},                // Mark columns as unused
    {C::EnableObject, 736, 0},                     // Enable object
    {C::DisableObject, 737, 0},                    // Disable object
    {C::DropUnusedColumns, 546, 0},                // Drop unused columns
    {C::DeleteFolder, 730, 0},                     // Delete folder
    {C::PlayAudio, 778, 35},                       // Play MP3 files
    {C::StopAudio, 779, 36},                       // Stop MP3 files
    {C::Close, 479, 18},                           // Close
    {C::UserManager, 795, 33},                     // Usermanagement
    {C::SaveAs, 481, 0},                           // Save As...
    {C::Print, 482, 19},                           // Print [Ctrl+P]
    {C::FileClose, 479, 18},                       // Close
    {C::FrameworkFileSave, 480, 20},               // Save [Ctrl+S]
    {C::FrameworkFileSaveAs, 481, 0},              // Save As...
    {C::FrameworkPrint, 482, 19},                  // Print [Ctrl+P]
    {C::FrameworkPrintPreview, 483, 0},            // Print Preview
    {C::Copy, 432, 14},                            // Copy [Ctrl+C]
    {C::Cut, 431, 16},                             // Cut [Ctrl+X]
    {C::Paste, 433, 17},                           // Paste [Ctrl+V]
    {C::SelectAll, 435, 0},                        // Select all [Ctrl+A]
    {C::Undo, 8617, 45},                           // Undo [Ctrl+Z]
    {C::NewWindow, 471, 25},                       // New Windows
    {C::ArrangeIcons, 472, 0},                     // Arrange Icons
    {C::Cascade, 473, 26},                         // Cascade Windows
    {C::TileHorizontally, 474, 27},                // Tile Horizontally
    {C::TileVertically, 475, 28},                  // Tile Vertically
};

constexpr bool byCommand(const MenuCommandRow& a, const MenuCommandRow& b) {
    return a.commandId < b.commandId;
}

// Sorted by command id, for the search.
constexpr auto kRows = [] {
    std::array<MenuCommandRow, std::size(kSharedRows) + 2 * ConnectionKinds::All.size()> rows{};
    auto* out = std::copy(std::begin(kSharedRows), std::end(kSharedRows), rows.begin());
    for (const ConnectionKind* kind : ConnectionKinds::All) {
        *out++ = {kind->connectCommand, kind->connectCaption, kind->connectImage};
        *out++ = {kind->sqlEditorCommand, kind->sqlEditorCaption, 0};
    }
    std::sort(rows.begin(), rows.end(), byCommand);
    return rows;
}();
static_assert(std::adjacent_find(std::begin(kRows), std::end(kRows),
                                 [](const MenuCommandRow& a, const MenuCommandRow& b) {
                                     return a.commandId == b.commandId;
                                 }) == std::end(kRows),
              "one row per command");

} // namespace

std::span<const MenuCommandRow> MenuCommandRows() {
    return kRows;
}

const MenuCommandRow* FindMenuCommand(int commandId) {
    const auto* it = std::lower_bound(std::begin(kRows), std::end(kRows), commandId,
                                      [](const MenuCommandRow& row, int id) { return row.commandId < id; });
    return it != std::end(kRows) && it->commandId == commandId ? it : nullptr;
}
