#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

struct Message {
    const char* text;
    const char* disambiguation;
};

struct Entry {
    int id;
    Message message;
};

// Sorted by id. The disambiguation is the id itself, so two ids with the same English text can
// still carry different translations.
#define KORVANE_STRING(id, text)                                                                             \
    { id, QT_TRANSLATE_NOOP3("Strings", text, #id) }

constexpr Entry table[] = {
    KORVANE_STRING(99, "KorvaneSQL"),
    KORVANE_STRING(288, "Open"),
    KORVANE_STRING(289, "Save as"),
    KORVANE_STRING(290, "Are you sure you want to destroy all documents without saving the datas ?"),
    KORVANE_STRING(309, "<none>"),
    KORVANE_STRING(
        316, "The Oracle connection is busy. Please stop the running process or open a new connection."),
    KORVANE_STRING(317, "MySQL statement processed ..."),
    KORVANE_STRING(318, "Oracle statement processed ..."),
    KORVANE_STRING(319, "Oracle transaction committed ..."),
    KORVANE_STRING(320, "Oracle transaction rollbacked ..."),
    KORVANE_STRING(322, "Interbase statement processed ..."),
    KORVANE_STRING(323, "The Interbase connection is busy. Please stop the running process or open a new "
                        "connection."),
    KORVANE_STRING(324, "Interbase transaction committed ..."),
    KORVANE_STRING(325, "Interbase transaction rollbacked ..."),
    KORVANE_STRING(336,
                   "Are you sure you want to remove the requested operations from the confirmation dialog ?"),
    KORVANE_STRING(337,
                   "Are you sure you want to remove the requested operation from the confirmation dialog ?"),
    KORVANE_STRING(338, "Are you sure you want to mark the active column as unused ?"),
    KORVANE_STRING(350, "Are you sure you want to disable the active object ?"),
    KORVANE_STRING(351, "Are you sure you want to enable the active object ?"),
    KORVANE_STRING(352, "You can not deactivate the debugger while its is running. Please stop the debugger. "
                        "After that you can deactivate the debugger."),
    KORVANE_STRING(355, "You can not close this document during debug operation. Please stop the debugger "
                        "and close the document."),
    KORVANE_STRING(356, "You can not close the stub during the hole debug operation. Please stop the "
                        "debugger and after that close the stub."),
    KORVANE_STRING(357, "If you want to popup a special startup connection dialog, please select a preferred "
                        "database.\nThe option 'Show Connectiondialog at Startup ?' will be unchecked."),
    KORVANE_STRING(358, "Copy text of TreeElement"),
    KORVANE_STRING(359, "Error loading tree element"),
    KORVANE_STRING(360, "Remove file from project"),
    KORVANE_STRING(361, "Image view"),
    KORVANE_STRING(362, "unnamed folder"),
    KORVANE_STRING(363, "Edit &text of TreeElement\tF2"),
    KORVANE_STRING(364, "New folder"),
    KORVANE_STRING(365, "Add files to project"),
    KORVANE_STRING(366, "New Oracle connection"),
    KORVANE_STRING(379, "New MySQL connection"),
    KORVANE_STRING(380, "New Interbase connection"),
    KORVANE_STRING(381, "unnamed project"),
    KORVANE_STRING(382, "Refresh current node\tF5"),
    KORVANE_STRING(383, "Columns"),
    KORVANE_STRING(384, "&Drop MySQL database"),
    KORVANE_STRING(386, "&Create MySQL database"),
    KORVANE_STRING(387, "Indexes"),
    KORVANE_STRING(389, "(Defaultuser)"),
    KORVANE_STRING(391, "&Disconnect database"),
    KORVANE_STRING(392, "&Browse data\tF3"),
    KORVANE_STRING(425, "&Kill all selected processes"),
    KORVANE_STRING(431, "Cut\tCtrl+X"),
    KORVANE_STRING(432, "Copy\tCtrl+C"),
    KORVANE_STRING(433, "Paste\tCtrl+V"),
    KORVANE_STRING(434, "Delete\tDel"),
    KORVANE_STRING(435, "Select all\tCtrl+A"),
    KORVANE_STRING(456, "Sequence : [%s.%s] / Oracle Database %s - %s"),
    KORVANE_STRING(457, "Synonym : [%s.%s] / Oracle Database %s - %s"),
    KORVANE_STRING(463, "(default)"),
    KORVANE_STRING(465, "Open File Tabs Bar"),
    KORVANE_STRING(466, "Op&en File Tabs"),
    KORVANE_STRING(467, "F&ull Screen"),
    KORVANE_STRING(468, "C&lose All"),
    KORVANE_STRING(469, "&Destroy All"),
    KORVANE_STRING(470, "&Save All"),
    KORVANE_STRING(471, "&New Windows"),
    KORVANE_STRING(472, "&Arrange Icons"),
    KORVANE_STRING(473, "&Cascade Windows"),
    KORVANE_STRING(474, "Tile &Horizontally"),
    KORVANE_STRING(475, "Tile &Vertically"),
    KORVANE_STRING(476, "Ne&xt Window"),
    KORVANE_STRING(477, "P&revious Window"),
    KORVANE_STRING(478, "&Windows..."),
    KORVANE_STRING(479, "&Close"),
    KORVANE_STRING(480, "&Save\tCtrl+S"),
    KORVANE_STRING(481, "Save &As..."),
    KORVANE_STRING(482, "&Print\tCtrl+P"),
    KORVANE_STRING(483, "Print Pre&view"),
    KORVANE_STRING(485, "Unable to retrieve source for Procedure : [%s.%s]"),
    KORVANE_STRING(486, "Unable to retrieve source for Function : [%s.%s]"),
    KORVANE_STRING(487, "Unable to retrieve source for Package Body : [%s.%s]"),
    KORVANE_STRING(488, "Unable to retrieve source for Package : [%s.%s]"),
    KORVANE_STRING(489, "Unable to retrieve source for Type : [%s.%s]"),
    KORVANE_STRING(490, "Unable to retrieve source for Type body : [%s.%s]"),
    KORVANE_STRING(491, "Document now read-only"),
    KORVANE_STRING(492, "Procedure : [%s.%s] / Oracle Database %s - %s"),
    KORVANE_STRING(493, "Function : [%s.%s] / Oracle Database %s - %s"),
    KORVANE_STRING(494, "Package Body : [%s.%s] / Oracle Database %s - %s"),
    KORVANE_STRING(495, "Package : [%s.%s] / Oracle Database %s - %s"),
    KORVANE_STRING(496, "Type : [%s.%s] / Oracle Database %s - %s"),
    KORVANE_STRING(497, "Type Body : [%s.%s] / Oracle Database %s - %s"),
    KORVANE_STRING(498, "Oracle Database : %s - %s"),
    KORVANE_STRING(499, "Oracle Database %s - %s browsing table %s.%s"),
    KORVANE_STRING(500, "Oracle Database %s - %s browsing view %s.%s"),
    KORVANE_STRING(501, "MySQL Database %s - %s browsing table %s.%s"),
    KORVANE_STRING(511, "Birdstep RDM(Velocis) Server : %s@%s"),
    KORVANE_STRING(513, "Tables"),
    KORVANE_STRING(514, "Views"),
    KORVANE_STRING(516, "Domains"),
    KORVANE_STRING(517, "Generators"),
    KORVANE_STRING(518, "Procedures"),
    KORVANE_STRING(519, "Interbase Database : %s - %s"),
    KORVANE_STRING(520, "Tables"),
    KORVANE_STRING(521, "Triggers"),
    KORVANE_STRING(522, "Views"),
    KORVANE_STRING(523, "Interbase Database (*.gdb)|*.gdb|All Files (*.*)|*.*||"),
    KORVANE_STRING(536, "&Kill process"),
    KORVANE_STRING(537, "&Show information"),
    KORVANE_STRING(540, "KorvaneSQL %s"),
    KORVANE_STRING(541, "&Compile objects"),
    KORVANE_STRING(542, "&Enable objects"),
    KORVANE_STRING(543, "Disa&ble objects"),
    KORVANE_STRING(544, "&Drop objects\tAlt+d"),
    KORVANE_STRING(545, "&Mark columns as unused"),
    KORVANE_STRING(546, "Drop &unused columns"),
    KORVANE_STRING(547, "&Remove files from project"),
    KORVANE_STRING(548, "Connectionfolder"),
    KORVANE_STRING(550, "Preferences"),
    KORVANE_STRING(551, "Remove file"),
    KORVANE_STRING(552, "Drop object"),
    KORVANE_STRING(553, "Explainplan for MySQL not implemented yet."),
    KORVANE_STRING(554, "Explainplan for Interbase not implemented yet."),
    KORVANE_STRING(555, "Explainplan for Birdstep RDM(Velocis) not implemented yet."),
    KORVANE_STRING(
        556, "Select a tree element in the navigation tree that has a valid connection to a database. "
             "Otherwise KorvaneSQL does not know for which database you want to use the Explainplan tool."),
    KORVANE_STRING(557, "Compile object"),
    KORVANE_STRING(562, "&Oracle SQLEditor"),
    KORVANE_STRING(563, "&MySQL SQLEditor"),
    KORVANE_STRING(564, "&Interbase SQLEditor"),
    KORVANE_STRING(565, "&Birdstep RDM(Velocis) SQLEditor"),
    KORVANE_STRING(566,
                   "Select a tree element in the navigation tree that has a valid connection to a database. "
                   "Otherwise KorvaneSQL does not know for which database you want to use the Browser tool."),
    KORVANE_STRING(567, "Mark column as unused"),
    KORVANE_STRING(568, "Disable object"),
    KORVANE_STRING(569, "Enable object"),
    KORVANE_STRING(570, "Drop unused columns"),
    KORVANE_STRING(588, "Dependent Objects"),
    KORVANE_STRING(589, "Dependent On"),
    KORVANE_STRING(598, "&Sourcecheck"),
    KORVANE_STRING(663, "&Lockmanager"),
    KORVANE_STRING(664, "&Sessionmanager"),
    KORVANE_STRING(681, "Constraints"),
    KORVANE_STRING(708, "An error occurred during creation of output transcoder"),
    KORVANE_STRING(709, "Preferencefile could not be save. Perhaps it is marked as read-only."),
    KORVANE_STRING(710, "Tablespace checker"),
    KORVANE_STRING(711, "The Debugger is already running."),
    KORVANE_STRING(712, "(Anonymous)"),
    KORVANE_STRING(729, "Objectfinder"),
    KORVANE_STRING(730, "&Delete folder"),
    KORVANE_STRING(731, "&Insert a new object\tAlt+i"),
    KORVANE_STRING(732, "&Alter object\tAlt+a"),
    KORVANE_STRING(733, "&Drop object\tAlt+d"),
    KORVANE_STRING(734, "&Compile object"),
    KORVANE_STRING(735, "&Execute object"),
    KORVANE_STRING(736, "&Enable object"),
    KORVANE_STRING(737, "Disa&ble object"),
    KORVANE_STRING(738,
                   "The changes of option \"Simulate Toolbar background ...\" will be activated after the "
                   "next programstart."),
    KORVANE_STRING(739, "Procedures"),
    KORVANE_STRING(740, "The changes of option \"Draw WindowsXP Menustyle ...\" will be activated after the "
                        "next programstart."),
    KORVANE_STRING(741, "Hide Output Window\tAlt+2"),
    KORVANE_STRING(742, "Roles"),
    KORVANE_STRING(743, "New Birdstep RDM(Velocis) connection"),
    KORVANE_STRING(746, "none"),
    KORVANE_STRING(747, "C++"),
    KORVANE_STRING(748, "Java"),
    KORVANE_STRING(749, "SQL"),
    KORVANE_STRING(750, "Oracle SQL/PLSQL"),
    KORVANE_STRING(751, "MySQL SQL"),
    KORVANE_STRING(752, "Interbase SQL"),
    KORVANE_STRING(753, "Birdstep RDM(Velocis) SQL"),
    KORVANE_STRING(754, "View as ..."),
    KORVANE_STRING(755, "&Explainplan"),
    KORVANE_STRING(757,
                   "A saverequest is running. Please cancel the request first and then close this document."),
    KORVANE_STRING(761, "Delete\tDel"),
    KORVANE_STRING(762, "Delete all"),
    KORVANE_STRING(763, "Users"),
    KORVANE_STRING(764, "Birdstep RDM(Velocis) statement processed ..."),
    KORVANE_STRING(778, "&Play MP3 files"),
    KORVANE_STRING(779, "&Stop MP3 files"),
    KORVANE_STRING(783, "Are you sure, that you want to remove the folder from the project ?"),
    KORVANE_STRING(787, "Callstack"),
    KORVANE_STRING(793, "Self check of debugger returns an invalid communication test. It could be, that the "
                        "version of the installed DBMS_DEBUG package is not correct. Please install the "
                        "correct version by starting the delivered PBLOAD.SQL script."),
    KORVANE_STRING(795, "&Usermanagement"),
    KORVANE_STRING(813, "&Insert a new user\tAlt+i"),
    KORVANE_STRING(814, "&Delete all privileges"),
    KORVANE_STRING(815, "&Set all privileges"),
    KORVANE_STRING(816, "&Alter user\tAlt+a"),
    KORVANE_STRING(817, "&Drop user\tAlt+d"),
    KORVANE_STRING(820, "&Toggle all privileges"),
    KORVANE_STRING(830, "Are you sure you want to set the tablespace offline ?"),
    KORVANE_STRING(831, "Are you sure you want to set the tablespace online ?"),
    KORVANE_STRING(833, "Set tablespace online"),
    KORVANE_STRING(834, "Set tablespace offline"),
    KORVANE_STRING(835, "Set tablespace online"),
    KORVANE_STRING(840, "Set tablespace offline"),
    KORVANE_STRING(841, "Set tablespaces online"),
    KORVANE_STRING(842, "Set tablespaces offline"),
    KORVANE_STRING(845, "Birdstep RDM(Velocis) transaction committed ..."),
    KORVANE_STRING(846, "Birdstep RDM(Velocis) transaction rollbacked ..."),
    KORVANE_STRING(847, "Databases"),
    KORVANE_STRING(848, "Columns"),
    KORVANE_STRING(849, "Indexes"),
    KORVANE_STRING(850, "Functions"),
    KORVANE_STRING(851, "Filters"),
    KORVANE_STRING(853, "n/a"),
    KORVANE_STRING(854, "Object has been created."),
    KORVANE_STRING(855, "Object has not been created."),
    KORVANE_STRING(856, "Object has  been created - but some errors has been occured."),
    KORVANE_STRING(857, "Object has been altered."),
    KORVANE_STRING(858, "Object has not been altered."),
    KORVANE_STRING(859, "Object has  been altered - but some errors has been occured."),
    KORVANE_STRING(860, "User %s has been created."),
    KORVANE_STRING(861, "User %s has not been created."),
    KORVANE_STRING(862, "User %s has  been created - but some errors has been occured."),
    KORVANE_STRING(863, "User %s has been altered."),
    KORVANE_STRING(864, "User %s has not been altered."),
    KORVANE_STRING(865, "User %s has  been altered - but some errors has been occured."),
    KORVANE_STRING(866, "Your account has been locked. Please contact your database systemadminstrator."),
    KORVANE_STRING(867, "Your password is not correct or has been expired. Please contact your database "
                        "systemadminstrator."),
    KORVANE_STRING(868, "User : [%s%s] / Birdstep RDM Server Database %s - %s"),
    KORVANE_STRING(873, "Delete all selected entries"),
    KORVANE_STRING(880, "You can not close the browser during a running SQL statement. Please stop the SQL "
                        "statement and after that close the browser."),
    KORVANE_STRING(883,
                   "You can only add file to the main project or to a folder element. \nWould you like to "
                   "add the files to the main project ?"),
    KORVANE_STRING(884, "Are you sure, you want to interrupt the drag&drop operation ?"),
    KORVANE_STRING(886, "&Execute statement"),
    KORVANE_STRING(887, "Exceptions"),
    KORVANE_STRING(888, "Primary Key"),
    KORVANE_STRING(889, "What´s this ?"),
    KORVANE_STRING(890, "Check Constraints"),
    KORVANE_STRING(891, "Unique Constraints"),
    KORVANE_STRING(892, "Foreign Key Constraints"),
    KORVANE_STRING(893, "Ref by: %s (%s)"),
    KORVANE_STRING(894, "Ref: %s (%s)"),
    KORVANE_STRING(905, "Show DDL"),
    KORVANE_STRING(911, "Insert new record"),
    KORVANE_STRING(912, "Delete records"),
    KORVANE_STRING(913, "KorvaneSQL has activated the trace. Your tracefile will be located at %s/%s."),
    KORVANE_STRING(914, "%s Database %s - %s browser statement %s"),
    KORVANE_STRING(915, "Interbase Database %s - %s browsing table %s"),
    KORVANE_STRING(916, "Birdstep RDM Database %s - %s browsing table %s"),
    KORVANE_STRING(917,
                   "The german language library could not be found.\nInstead of the user defined language "
                   "the standard language english will be loaded."),
    KORVANE_STRING(939, "Select &all"),
    KORVANE_STRING(940, "Select all &updateable tutorials"),
    KORVANE_STRING(941, "Select all &new tutorials"),
    KORVANE_STRING(942, "&Unselect all"),
    KORVANE_STRING(946, "The PostgreSQL connection is busy. Please stop the running process or open a new "
                        "connection."),
    KORVANE_STRING(947, "New PostgreSQL connection"),
    KORVANE_STRING(948, "&PostgreSQL SQLEditor"),
    KORVANE_STRING(949, "PostgreSQL Server : %s(%s) - %s"),
    KORVANE_STRING(968, "The connection is busy. Please stop the running process or open a new connection."),
    KORVANE_STRING(969, "Are you sure, you want to stop the running MySQL query ?"),
    KORVANE_STRING(970, "MySQL query has been stopped. You are no longer able to scroll in the query."),
    KORVANE_STRING(981, "Databases"),
    KORVANE_STRING(982, "Users"),
    KORVANE_STRING(983, "Groups"),
    KORVANE_STRING(984, "Tables"),
    KORVANE_STRING(985, "Aggregates"),
    KORVANE_STRING(986, "Functions"),
    KORVANE_STRING(987, "Languages"),
    KORVANE_STRING(988, "Operators"),
    KORVANE_STRING(989, "Sequences"),
    KORVANE_STRING(990, "Types"),
    KORVANE_STRING(991, "Views"),
    KORVANE_STRING(994, "Open project"),
    KORVANE_STRING(995, "Save project"),
    KORVANE_STRING(996, "unnamed.kvn"),
    KORVANE_STRING(
        997, "Can not save the actual project. Perhaps the file already exists and is set to read only ?"),
    KORVANE_STRING(998, "New MSSQL Server connection"),
    KORVANE_STRING(999, "PostgreSQL statement processed ..."),
    KORVANE_STRING(1000, "PostgreSQL transaction committed ..."),
    KORVANE_STRING(1001, "PostgreSQL transaction rollbacked ..."),
    KORVANE_STRING(1002, "MSSQL Server : %s - %s"),
    KORVANE_STRING(1003, "Disconnect databases"),
    KORVANE_STRING(1004, "Disconnect from database"),
    KORVANE_STRING(1005, "Database %s has been disconnected"),
    KORVANE_STRING(1006, "Can not connect to Birdstep RDM Server"),
    KORVANE_STRING(1008, "Project %s has not been saved\nAre you sure you want to create a new project ?"),
    KORVANE_STRING(1009, "Remove clone object"),
    KORVANE_STRING(1010, "Are you sure that you want to remove the clone object from the project ?"),
    KORVANE_STRING(1012, "Merge projects"),
    KORVANE_STRING(1013, "Project %s has not been saved.\nWould you like to save the project before leaving "
                         "KorvaneSQL ?"),
    KORVANE_STRING(1033, "Columns"),
    KORVANE_STRING(1034, "Constraints"),
    KORVANE_STRING(1035, "Triggers"),
    KORVANE_STRING(1036, "Indexes"),
    KORVANE_STRING(1037, "Rules"),
    KORVANE_STRING(1038, "Change case"),
    KORVANE_STRING(1039, "after"),
    KORVANE_STRING(1040, "before"),
    KORVANE_STRING(1041, "statement"),
    KORVANE_STRING(1042, "row"),
    KORVANE_STRING(1043, "insert"),
    KORVANE_STRING(1044, "update"),
    KORVANE_STRING(1045, "delete"),
    KORVANE_STRING(1046, "&Lower case\tCtrl+Alt+L"),
    KORVANE_STRING(1047, "&Upper case\tCtrl+Alt+U"),
    KORVANE_STRING(1048, "&Capitalize\tCtrl+Alt+C"),
    KORVANE_STRING(1049, "Sentencize\tCtrl+ALT+J"),
    KORVANE_STRING(1050, "Invert case\tCtrl+Alt+K"),
    KORVANE_STRING(1051, "Line&numbers\tCtrl+Alt+N"),
    KORVANE_STRING(1052, "Databases"),
    KORVANE_STRING(1053, "Procedures"),
    KORVANE_STRING(1054, "Roles"),
    KORVANE_STRING(1055, "Rules"),
    KORVANE_STRING(1056, "Tables"),
    KORVANE_STRING(1057, "Users"),
    KORVANE_STRING(1058, "Views"),
    KORVANE_STRING(1061, "MSSQL Server transaction committed ..."),
    KORVANE_STRING(1062, "MSSQL Server transaction rollbacked ..."),
    KORVANE_STRING(1063, "MSSQL Server statement processed ..."),
    KORVANE_STRING(1064, "The MSSQL Server connection is busy. Please stop the running process or open a new "
                         "connection."),
    KORVANE_STRING(1065, "&MSSQL Server SQLEditor"),
    KORVANE_STRING(1066, "PostgreSQL SQL"),
    KORVANE_STRING(1067, "MSSQL Server SQL"),
    KORVANE_STRING(1068, "Are you sure, you want to stop the running MSSQLServer  query ?"),
    KORVANE_STRING(1069, "MSSQL Server query has been stopped. You are no longer able to scroll in the query."),
    KORVANE_STRING(1070, "Columns"),
    KORVANE_STRING(1071, "Generate SQL statement\tCtrl+Alt+G"),
    KORVANE_STRING(1072, "Edit record in forumlar editor\tCtrl+E"),
    KORVANE_STRING(1073, "Jump to &first record\tCtrl+Home"),
    KORVANE_STRING(1074, "Jump to &last record\tCtrl+End"),
    KORVANE_STRING(1075, "Would you like to cancel the fetch operation ?"),
    KORVANE_STRING(1076, "Fetch operation has been canceled ..."),
    KORVANE_STRING(1079, "updateable"),
    KORVANE_STRING(1080, "not updateable"),
    KORVANE_STRING(1091, "&Makromanager"),
    KORVANE_STRING(1092, "Record a makro"),
    KORVANE_STRING(1093, "Play a makro\tF4"),
    KORVANE_STRING(1484, "Can not connect to MSSQL Server"),
    KORVANE_STRING(1485, "Can not connect to MSSQL Server.\nPerhaps user or password is wrong."),
    KORVANE_STRING(
        1512,
        "Project %s has not been saved.\nWould you like to save the project before loading a new one ?"),
    KORVANE_STRING(1525, "DU"),
    KORVANE_STRING(5000,
                   "KorvaneSQL has not be installed correctly.\n\nCould not load preference file. Please "
                   "reinstall KorvaneSQL."),
    KORVANE_STRING(5001, "KorvaneSQL Error"),
    KORVANE_STRING(5003,
                   "The preference file has been changed by another program.\n Would you like to reload "
                   "the preferences ? "),
    KORVANE_STRING(5004, "KorvaneSQL Question"),
    KORVANE_STRING(5005, "KorvaneSQL Information"),
    KORVANE_STRING(5006, "Maximal stored connections reached."),
    KORVANE_STRING(5010, "Please hold Ctrl to avoid docking."),
    KORVANE_STRING(5011, "Output"),
    KORVANE_STRING(5012, "Workspace"),
    KORVANE_STRING(5015, "Could not copy the selected text to the Clipboard. Perhaps it has been opened by "
                         "another program."),
    KORVANE_STRING(5016, "Tag %s not found. The Preference might be corrupted."),
    KORVANE_STRING(5017, "Could not open project. Perhaps file is not a valid KorvaneSQL projectfile."),
    KORVANE_STRING(5018, "File is not a valid KorvaneSQL projectfile."),
    KORVANE_STRING(5019, "Can not locate correct Elementtype for browsing."),
    KORVANE_STRING(5020, "Could not read filestatistic and/or file. Perhaps file has been moved or deleted."),
    KORVANE_STRING(5021, "No more memory available."),
    KORVANE_STRING(5024, "Would you like to drop the object %s.%s ?"),
    KORVANE_STRING(5025, "Would you like to remove the file %s from the project ?"),
    KORVANE_STRING(5040, "The preference file is not well formed. Could not load preference file."),
    KORVANE_STRING(5054, "emtpy document"),
    KORVANE_STRING(5092, "Would you like to drop the object %s ?"),
    KORVANE_STRING(5099, "Watchlist"),
    KORVANE_STRING(5100, "Breakpoints"),
    KORVANE_STRING(5102, "User %s has been droped"),
    KORVANE_STRING(5107, "Instancemanager"),
    KORVANE_STRING(5114, "Databasemonitor"),
    KORVANE_STRING(5181, "Project %s has been saved."),
    KORVANE_STRING(5182, "Project %s is not a valid KorvaneSQL project."),
    KORVANE_STRING(5184, "You are not connected to a database."),
    KORVANE_STRING(5185, "Find in files/project"),
    KORVANE_STRING(5186, "The text \"%s\" is too long for the project file and has been shortened."),
    KORVANE_STRING(5187, "The password of \"%s\" could not be stored in the project file."),
    KORVANE_STRING(
        5188, "Project %s: the element \"%s\" of the unknown class %s has been skipped with its children."),
    KORVANE_STRING(
        5191, "The settings file %s cannot be written. Changed settings are kept until KorvaneSQL ends."),
    KORVANE_STRING(
        5192, "The settings file %s could not be read. It has been kept as %s, and KorvaneSQL starts with "
              "new settings."),
    KORVANE_STRING(5193,
                   "Not every option could be saved: the preference file %s lacks some of their elements."),
    KORVANE_STRING(8601, "Find"),
    KORVANE_STRING(8602, "Replace"),
    KORVANE_STRING(8603, "Match &whole word only"),
    KORVANE_STRING(8604, "Match &case"),
    KORVANE_STRING(8606, "Cannot find string\"%s\""),
    KORVANE_STRING(8607, "&Replace"),
    KORVANE_STRING(8608, "Replace &All"),
    KORVANE_STRING(8610, "&Find Next"),
    KORVANE_STRING(8611, "&Up"),
    KORVANE_STRING(8612, "&Down"),
    KORVANE_STRING(8613, "&Selection"),
    KORVANE_STRING(8614, "Wh&ole file"),
    KORVANE_STRING(8615, "&Undo %s\tCtrl+Z"),
    KORVANE_STRING(8616, "&Redo %s\tCtrl+Y"),
    KORVANE_STRING(8617, "&Undo\tCtrl+Z"),
    KORVANE_STRING(8618, "&Redo\tCtrl+Y"),
    KORVANE_STRING(8619, "Unknown"),
    KORVANE_STRING(8620, "Paste"),
    KORVANE_STRING(8621, "Delete Selection"),
    KORVANE_STRING(8622, "Cut"),
    KORVANE_STRING(8623, "Delete"),
    KORVANE_STRING(8624, "Typing"),
    KORVANE_STRING(8625, "Backspace"),
    KORVANE_STRING(8626, "Indent"),
    KORVANE_STRING(8627, "Drag And Drop"),
    KORVANE_STRING(8628, "Replace"),
    KORVANE_STRING(8629, "Auto Indent"),
    KORVANE_STRING(8630, "C++ Source/Header (*.cpp; *.h)"),
    KORVANE_STRING(8631, "Batch (*.cmd; *bat)"),
    KORVANE_STRING(8632, "ASP (*.asp)"),
    KORVANE_STRING(8633, "Visual Basic (*.wbx)"),
    KORVANE_STRING(8634, "DCL Autocad (*.dcl)"),
    KORVANE_STRING(8635, "Fortran (*.*)"),
    KORVANE_STRING(8636, "Html (*.html;*.htm)"),
    KORVANE_STRING(8637, "InstallShield (*.rul)"),
    KORVANE_STRING(8638, "Java (*.java)"),
    KORVANE_STRING(8639, "JSP (*.jsp)"),
    KORVANE_STRING(8640, "LISP Autocad (*.lsp)"),
    KORVANE_STRING(8641, "Pascal (*.pas)"),
    KORVANE_STRING(8642, "Perl (*.*)"),
    KORVANE_STRING(8643, "PHP (*.php)"),
    KORVANE_STRING(8644, "PL/SQL (*.prc;*.fnc;*.pkg;*.pkb)"),
    KORVANE_STRING(8645, "Resource (*.rc;*.res)"),
    KORVANE_STRING(8646, "REXX (*.*)"),
    KORVANE_STRING(8647, "SGML (*.*)"),
    KORVANE_STRING(8648, "ShellScript (*.*)"),
    KORVANE_STRING(8649, "SIOD (*.*)"),
    KORVANE_STRING(8650, "SQL (*.sql)"),
    KORVANE_STRING(8651, "TCL (*.tcl)"),
    KORVANE_STRING(8652, "TeX (*.tex)"),
    KORVANE_STRING(8653, "Supported Documents (...)"),
    KORVANE_STRING(8654, "All files (*.*)"),
    KORVANE_STRING(8655, "Internal"),
    KORVANE_STRING(8666, "Unknown database. Can not disconnect the active database."),
    KORVANE_STRING(8667, "Are you sure that you want to disconnect from the database %s ?"),
    KORVANE_STRING(8668, "<undefined>"),
    KORVANE_STRING(8670, "KorvaneSQL Project (*.kvn)"),
    KORVANE_STRING(8671, "Lower case"),
    KORVANE_STRING(8672, "Upper case"),
    KORVANE_STRING(8673, "Invert case"),
    KORVANE_STRING(8674, "Capitalize"),
    KORVANE_STRING(8675, "Sentencize"),
    KORVANE_STRING(8699, "Please select a valid protocol."),
    KORVANE_STRING(8701, "Please enter a valid database."),
    KORVANE_STRING(8703, "Please enter a valid servername."),
    KORVANE_STRING(9171, "Connections to %s are not available in this version of KorvaneSQL."),
    KORVANE_STRING(9172, "The port \"%s\" is not a number from 1 to 65535."),
    KORVANE_STRING(9180, "The PL/SQL debugger is not available: the statement has not been run."),
    KORVANE_STRING(9181, "The PL/SQL profiler is not available: the statement has not been run."),
    KORVANE_STRING(9185, "The file %s could not be saved: %s"),
    KORVANE_STRING(57345, "Ready"),
};

#undef KORVANE_STRING

static_assert(std::adjacent_find(std::begin(table), std::end(table),
                                 [](const Entry& a, const Entry& b) { return a.id >= b.id; }) ==
                  std::end(table),
              "the string table is searched by id: sorted, each id once");

const Entry* find(int id) {
    const auto* it = std::lower_bound(std::begin(table), std::end(table), id,
                                      [](const Entry& e, int wanted) { return e.id < wanted; });
    return it != std::end(table) && it->id == id ? it : nullptr;
}

} // namespace

namespace Strings {

QString load(int id) {
    const Entry* e = find(id);
    return e ? QCoreApplication::translate("Strings", e->message.text, e->message.disambiguation) : QString();
}

QString english(int id) {
    const Entry* e = find(id);
    return e ? QString::fromUtf8(e->message.text) : QString();
}

bool contains(int id) {
    return find(id) != nullptr;
}

QString fill(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%' || i + 1 >= pattern.size()) {
            out += c;
            continue;
        }
        const QChar conversion = pattern.at(i + 1);
        if (conversion == u'%') {
            out += u'%';
            ++i;
        } else if (conversion == u's' || conversion == u'd' || conversion == u'i') {
            if (next < args.size())
                out += args.at(next);
            ++next;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace Strings
