#pragma once

// Indexes of the program's options in the preference store's option buffer. The element names of
// the preference file's Dialog section are given beside them.
namespace Option {
inline constexpr int Count = 64;

inline constexpr int OracleDateFormat = 0; // Misc/OracleDateFormat
inline constexpr int ConnectAtStartup = 1; // Misc/ConnectAtStartup
inline constexpr int StartupDatabase = 2;  // Misc/StartupDatabase
inline constexpr int CheckChild = 3;       // NavigatorTree/CheckChild
inline constexpr int ShowCount = 4;        // NavigatorTree/ShowCount
inline constexpr int GetAllFields = 5;     // Browser/GetAllFields
inline constexpr int WatchDog = 6;         // Misc/WatchDog
inline constexpr int SimulateToolbarBackground = 7;
inline constexpr int DrawWindowsXPMenuStyle = 8;
inline constexpr int FirstTime = 9;
inline constexpr int ProfileInMilliseconds = 10;
inline constexpr int CheckInternet = 11;
inline constexpr int OnlyOneInstance = 12;
inline constexpr int AlwaysMaximizedViews = 13;
inline constexpr int OutputFontType = 14;   // FontsAndColors/OutputWindow/FontType
inline constexpr int OutputFontHeight = 15; // FontsAndColors/OutputWindow/FontHeight
inline constexpr int Comments = 16;         // FontsAndColors/SyntaxHighlighting/...
inline constexpr int Keywords = 17;
inline constexpr int Strings = 18;
inline constexpr int Numbers = 19;
inline constexpr int Operators = 20;
inline constexpr int Preprocessors = 21;
inline constexpr int EditorFontType = 22;   // FontsAndColors/Editor/FontType
inline constexpr int EditorFontHeight = 23; // FontsAndColors/Editor/FontHeight
inline constexpr int FirstSourceType = 24;  // Editor/SourceType/ASP ... TEX: 24 to 47
inline constexpr int LastSourceType = 47;
inline constexpr int PythonSourceType = 39;
inline constexpr int InsertTabs = 48; // Editor/Indentation/Tabs/...
inline constexpr int InsertSpaces = 49;
inline constexpr int TabSize = 50;
inline constexpr int ShowTabs = 51;
inline constexpr int IndentNo = 52; // Editor/Indentation/IndentBrackets/...
inline constexpr int IndentAnsiStyle = 53;
inline constexpr int IndentGnuStyle = 54;
inline constexpr int AutoIndent = 55;    // Editor/Indentation/AutoIndent
inline constexpr int EndOfLineAuto = 56; // Editor/Compatibility/EndOfLine/...
inline constexpr int EndOfLineDos = 57;
inline constexpr int EndOfLineUnix = 58;
inline constexpr int EndOfLineMac = 59;
inline constexpr int WordWrapping = 60; // Editor/Compatibility/...
inline constexpr int ShowSelectionMargin = 61;
inline constexpr int BackspaceAtStartOfLine = 62;
inline constexpr int SpaceBeforeLeftParanthese = 63;

// The sections that the options dialog's pages edit.
inline constexpr int GeneralFirst = 0, GeneralLast = 13;
inline constexpr int FontsAndColorsFirst = 14, FontsAndColorsLast = 23;
inline constexpr int EditorFirst = 24, EditorLast = 63;

} // namespace Option
