#pragma once

// Command ids of the text and edit views, with the keys the views take for themselves.
namespace EditorCommand {
// Caret movement; each odd id is the selecting form of the id before it.
inline constexpr int CharLeft = 37100;
inline constexpr int CharRight = 37102;
inline constexpr int WordLeft = 37104;
inline constexpr int WordRight = 37106;
inline constexpr int LineUp = 37108;
inline constexpr int LineDown = 37110;
inline constexpr int ScrollUp = 37112;
inline constexpr int ScrollDown = 37113;
inline constexpr int PageUp = 37114;
inline constexpr int PageDown = 37116;
inline constexpr int LineEnd = 37118;
inline constexpr int Home = 37120;
inline constexpr int TextBegin = 37122;
inline constexpr int TextEnd = 37124;
inline constexpr int LastMove = 37125;

inline constexpr int Copy = 57634;
inline constexpr int SelectAll = 57642;
inline constexpr int Paste = 57637;
inline constexpr int Cut = 57635;
inline constexpr int Delete = 32798;
inline constexpr int DeleteBack = 37001;
inline constexpr int Tab = 37003;
inline constexpr int Untab = 37004;
inline constexpr int SwitchOverwrite = 37005;
inline constexpr int Replace = 57641;
inline constexpr int Undo = 57643;
inline constexpr int Redo = 57644;
inline constexpr int Preferences = 32829;
inline constexpr int LowerCase = 8726;
inline constexpr int UpperCase = 8727;
inline constexpr int Capitalize = 8728;
inline constexpr int Sentencize = 8729;
inline constexpr int SwapCase = 8730;
inline constexpr int PlayMacro = 8743;

inline constexpr int ToggleBookmark0 = 32802; // to 32811
inline constexpr int GoBookmark0 = 32814;     // to 32823
inline constexpr int ClearBookmarks = 32801;
inline constexpr int ToggleFlagBookmark = 32792;
inline constexpr int NextBookmark = 32793;
inline constexpr int PrevBookmark = 32794;
inline constexpr int ClearAllBookmarks = 32795;
inline constexpr int GotoLine = 32860;
inline constexpr int Find = 57636;
inline constexpr int Repeat = 57640;
inline constexpr int FindPrevious = 32791;
inline constexpr int PageSetup = 57605;
inline constexpr int Print = 57607;
inline constexpr int PrintDirect = 57608;
inline constexpr int PrintPreview = 57609;

inline constexpr int IndicatorColumn = 37900;
inline constexpr int IndicatorReadOnly = 37901;
inline constexpr int IndicatorCRLF = 37902;
inline constexpr int IndicatorPosition = 37903;
inline constexpr int IndicatorOverwrite = 59140;
} // namespace EditorCommand
