#pragma once

// Ids of the program's string table. The numbers are part of the program's resources: the German
// translation and every caller refer to a text by them.
namespace StringId {
inline constexpr int NoneElement = 309;
inline constexpr int OracleBusy = 316;
inline constexpr int InterbaseBusy = 323;
inline constexpr int StartupDialogNeedsDatabase = 357;
inline constexpr int DefaultServerName = 463;
inline constexpr int PreferencesCaption = 550;
inline constexpr int OutputTranscoderFailed = 708;
inline constexpr int PreferenceFileNotSaved = 709;
inline constexpr int SimulateToolbarChanged = 738;
inline constexpr int XpMenuStyleChanged = 740;
inline constexpr int OracleAccountLocked = 866;
inline constexpr int OraclePasswordWrong = 867;
inline constexpr int TraceActivated = 913;
inline constexpr int GermanLibraryMissing = 917;
inline constexpr int PostgreSQLBusy = 946;
inline constexpr int MSSQLBusy = 1064;
inline constexpr int MSSQLLoginFailed = 1485;
inline constexpr int PreferenceFileMissing = 5000;
inline constexpr int ErrorCaption = 5001;
inline constexpr int PreferenceFileChanged = 5003;
inline constexpr int QuestionCaption = 5004;
inline constexpr int InformationCaption = 5005;
inline constexpr int MaximalStoredConnections = 5006;
inline constexpr int TagNotFound = 5016;
inline constexpr int FileStatusUnreadable = 5020;
inline constexpr int PreferenceFileMalformed = 5040;
} // namespace StringId
