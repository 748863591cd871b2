#pragma once

// Dialog templates of the options pages and the ids of the controls that the pages' code refers to
// by name. The widgets carry their id in their object name ("check279", "edit1500", ...).
namespace OptionsPage {

inline constexpr int EditorTemplate = 239;
inline constexpr int GeneralTemplate = 240;
inline constexpr int FontsAndColorsTemplate = 241;

// General
inline constexpr int DateFormatEdit = 1500;
inline constexpr int PreferredDatabaseBox = 1328;
inline constexpr int CheckChildBox = 1008;
inline constexpr int ShowCountBox = 1009;
inline constexpr int PerformanceNote = 1373;
inline constexpr int SelectStarRadio = 1090;
inline constexpr int SelectFieldsRadio = 1091;
inline constexpr int MillisecondsRadio = 1092;
inline constexpr int TicksRadio = 1333;

// Fonts and Colors
inline constexpr int FirstColorButton = 1000;
inline constexpr int OutputFontBox = 1122;
inline constexpr int OutputHeightList = 1123;
inline constexpr int EditorFontBox = 1126;
inline constexpr int EditorHeightList = 1127;

// Editor
inline constexpr int SelectAllButton = 1000;
inline constexpr int UnselectAllButton = 1085;
inline constexpr int InsertTabsRadio = 1090;
inline constexpr int InsertSpacesRadio = 1091;
inline constexpr int TabSizeEdit = 1492;
inline constexpr int IndentNoRadio = 1100;
inline constexpr int IndentAnsiRadio = 1097;
inline constexpr int IndentGnuRadio = 1098;
inline constexpr int EndOfLineAutoRadio = 1104;
inline constexpr int EndOfLineDosRadio = 1101;
inline constexpr int EndOfLineUnixRadio = 1102;
inline constexpr int EndOfLineMacRadio = 1103;

} // namespace OptionsPage
