#include "AMenu/MenuCommandTable.h"

#include "platform/CommandIds.h"

#include <algorithm>
#include <iterator>

namespace {

// Sorted by command id. Twins such as the main frame's close (32952) and the standard close
// (57602) share caption and picture, so a command looks the same whichever id a window uses.
constexpr MenuCommandRow kRows[] = {
    {295, 466, 0},                            // Open File Tabs
    {297, 476, 29},                           // Next Window
    {298, 477, 30},                           // Previous Window
    {299, 468, 22},                           // Close All
    {300, 470, 24},                           // Save All
    {301, 478, 0},                            // Windows...
    {313, 469, 23},                           // Destroy All
    {828, 834, kNoImage},                     // Set tablespace offline
    {829, 835, kNoImage},                     // Set tablespace online
    {1124, 761, kNoImage},                    // Delete [Del]
    {1125, 762, kNoImage},                    // Delete all
    {1126, 761, kNoImage},                    // Delete [Del]
    {1127, 762, kNoImage},                    // Delete all
    {1128, 814, kNoImage},                    // Delete all privileges
    {1129, 815, kNoImage},                    // Set all privileges
    {1130, 820, kNoImage},                    // Toggle all privileges
    {1131, 873, kNoImage},                    // Delete all selected entries
    {1132, 889, 34},                          // What´s this ?
    {1133, 912, 0},                           // Delete records
    {1134, 911, 0},                           // Insert new record
    {1135, 939, kNoImage},                    // Select all
    {1136, 941, kNoImage},                    // Select all new tutorials
    {1137, 940, kNoImage},                    // Select all updateable tutorials
    {1138, 942, kNoImage},                    // Unselect all
    {1143, 1009, kNoImage},                   // Remove clone object
    {8718, 5107, 37},                         // Instancemanager
    {8719, 5114, 38},                         // Databasemonitor
    {8726, 1046, kNoImage},                   // Lower case [Ctrl+Alt+L]
    {8727, 1047, kNoImage},                   // Upper case [Ctrl+Alt+U]
    {8728, 1048, kNoImage},                   // Capitalize [Ctrl+Alt+C]
    {8729, 1049, kNoImage},                   // Sentencize [Ctrl+ALT+J]
    {8730, 1050, kNoImage},                   // Invert case [Ctrl+Alt+K]
    {8731, 1051, kNoImage},                   // Linenumbers [Ctrl+Alt+N]
    {8732, 1066, 0},                          // PostgreSQL SQL
    {8733, 1067, 0},                          // MSSQL Server SQL
    {8734, 1073, kNoImage},                   // Jump to first record [Ctrl+Home]
    {8735, 1074, kNoImage},                   // Jump to last record [Ctrl+End]
    {8736, 1071, kNoImage},                   // Generate SQL statement [Ctrl+Alt+G]
    {8739, 1072, kNoImage},                   // Edit record in forumlar editor [Ctrl+E]
    {8741, 1091, 46},                         // Makromanager
    {8742, 1092, kNoImage},                   // Record a makro
    {8743, 1093, kNoImage},                   // Play a makro [F4]
    {32773, 598, 13},                         // Sourcecheck
    {32776, 741, 15},                         // Hide Output Window [Alt+2]
    {CommandId::OracleConnect, 366, 39},      // New Oracle connection
    {32789, 364, 0},                          // New folder
    {32796, 483, 0},                          // Print Preview
    {32798, 434, 0},                          // Delete [Del]
    {CommandId::MySqlConnect, 379, 40},       // New MySQL connection
    {32827, 363, 7},                          // Edit text of TreeElement [F2]
    {32828, 358, 6},                          // Copy text of TreeElement
    {32831, 365, 0},                          // Add files to project
    {32833, 548, 32},                         // Connectionfolder
    {32834, 663, 8},                          // Lockmanager
    {32837, 392, 5},                          // Browse data [F3]
    {32840, 735, 12},                         // Execute object
    {32842, 467, 21},                         // Full Screen
    {32843, 731, 9},                          // Insert a new object [Alt+i]
    {32844, 732, 10},                         // Alter object [Alt+a]
    {32845, 733, 11},                         // Drop object [Alt+d]
    {32847, 729, 4},                          // Objectfinder
    {32848, 382, 2},                          // Refresh current node [F5]
    {32852, 391, 1},                          // Disconnect database
    {32854, 755, 31},                         // Explainplan
    {32856, 734, 0},                          // Compile object
    {32857, 480, 20},                         // Save [Ctrl+S]
    {32877, 746, 0},                          // none
    {32878, 747, 0},                          // C++
    {32880, 748, 0},                          // Java
    {CommandId::VelocisConnect, 743, 42},     // New Birdstep RDM(Velocis) connection
    {32893, 750, 0},                          // Oracle SQL/PLSQL
    {32894, 751, 0},                          // MySQL SQL
    {32895, 536, 0},                          // Kill process
    {32896, 537, 0},                          // Show information
    {32897, 425, 0},                          // Kill all selected processes
    {CommandId::InterbaseConnect, 380, 41},   // New Interbase connection
    {32911, 886, 12},                         // Execute statement
    {32913, 562, 0},                          // Oracle SQLEditor
    {32914, 563, 0},                          // MySQL SQLEditor
    {32915, 565, 0},                          // Birdstep RDM(Velocis) SQLEditor
    {32916, 564, 0},                          // Interbase SQLEditor
    {32920, 710, 0},                          // Tablespace checker
    {32924, 361, 0},                          // Image view
    {32925, 360, 0},                          // Remove file from project
    {32928, 752, 0},                          // Interbase SQL
    {32929, 386, 0},                          // Create MySQL database
    {32930, 384, 0},                          // Drop MySQL database
    {32934, 664, 3},                          // Sessionmanager
    {32935, 753, 0},                          // Birdstep RDM(Velocis) SQL
    {32937, 545, 0},                          // Mark columns as unused
    {32938, 736, 0},                          // Enable object
    {32939, 737, 0},                          // Disable object
    {32941, 546, 0},                          // Drop unused columns
    {32945, 730, 0},                          // Delete folder
    {32947, 778, 35},                         // Play MP3 files
    {32948, 779, 36},                         // Stop MP3 files
    {32951, 1065, 0},                         // MSSQL Server SQLEditor
    {32952, 479, 18},                         // Close
    {32953, 795, 33},                         // Usermanagement
    {32970, 481, 0},                          // Save As...
    {32971, 482, 19},                         // Print [Ctrl+P]
    {CommandId::PostgreSQLConnect, 947, 43},  // New PostgreSQL connection
    {32984, 948, 0},                          // PostgreSQL SQLEditor
    {CommandId::MSSQLServerConnect, 998, 44}, // New MSSQL Server connection
    {57602, 479, 18},                         // Close
    {57603, 480, 20},                         // Save [Ctrl+S]
    {57604, 481, 0},                          // Save As...
    {57607, 482, 19},                         // Print [Ctrl+P]
    {57609, 483, 0},                          // Print Preview
    {57634, 432, 14},                         // Copy [Ctrl+C]
    {57635, 431, 16},                         // Cut [Ctrl+X]
    {57637, 433, 17},                         // Paste [Ctrl+V]
    {57642, 435, 0},                          // Select all [Ctrl+A]
    {57643, 8617, 45},                        // Undo [Ctrl+Z]
    {57648, 471, 25},                         // New Windows
    {57649, 472, 0},                          // Arrange Icons
    {57650, 473, 26},                         // Cascade Windows
    {57651, 474, 27},                         // Tile Horizontally
    {57652, 475, 28},                         // Tile Vertically
};

constexpr bool byCommand(const MenuCommandRow& a, const MenuCommandRow& b) {
    return a.commandId < b.commandId;
}
static_assert(std::is_sorted(std::begin(kRows), std::end(kRows), byCommand),
              "the menu commands are searched by id and must stay sorted");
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
