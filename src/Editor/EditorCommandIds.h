/*
 * Gives the numbers by which the editor's commands and status indicators are known. A name set
 * from CommandId has the same number as that command, so a change there reaches both names; the
 * others are literals kept here. The movement and bookmark ids are laid out in runs, so a command
 * can be told by its range or its offset, and a new id put inside a run would upset that.
 */
#pragma once

#include "platform/CommandIds.h"

// Command ids of the text and edit views, with the keys the views take for themselves.
namespace EditorCommand {
// Caret movement; each odd id is the selecting form of the id before it.
inline constexpr int CharLeft = 37100;
inline constexpr int CharRight = 37102;
inline constexpr int WordLeft = 37104;
inline constexpr int WordRight = 37106;
inline constexpr int LineUp = 37108;
inline constexpr int LineDown = 37110;
// These two are separate commands that share a pair, so neither has a selecting form: 37113 is
// ScrollDown, not ScrollUp with selection.
inline constexpr int ScrollUp = 37112;
inline constexpr int ScrollDown = 37113;
inline constexpr int PageUp = 37114;
inline constexpr int PageDown = 37116;
inline constexpr int LineEnd = 37118;
inline constexpr int Home = 37120;
inline constexpr int TextBegin = 37122;
inline constexpr int TextEnd = 37124;
// The selecting form of TextEnd (37124 + 1), so CharLeft to LastMove spans all the movement ids.
inline constexpr int LastMove = 37125;

inline constexpr int Copy = CommandId::Copy;
inline constexpr int SelectAll = CommandId::SelectAll;
inline constexpr int Paste = CommandId::Paste;
inline constexpr int Cut = CommandId::Cut;
inline constexpr int Delete = CommandId::Delete;
inline constexpr int DeleteBack = 37001;
inline constexpr int Tab = 37003;
inline constexpr int Untab = 37004;
inline constexpr int SwitchOverwrite = 37005;
inline constexpr int Replace = CommandId::Replace;
inline constexpr int Undo = CommandId::Undo;
inline constexpr int Redo = CommandId::Redo;
inline constexpr int Preferences = CommandId::Options;
inline constexpr int LowerCase = CommandId::LowerCase;
inline constexpr int UpperCase = CommandId::UpperCase;
inline constexpr int Capitalize = CommandId::Capitalize;
inline constexpr int Sentencize = CommandId::Sentencize;
inline constexpr int SwapCase = CommandId::SwapCase;
inline constexpr int PlayMacro = CommandId::PlayMacro;

// The bookmark's number is the offset: bookmark 3 is toggled by 32802 + 3 = 32805 and reached by
// 32814 + 3 = 32817.
inline constexpr int ToggleBookmark0 = 32802; // to 32811
inline constexpr int GoBookmark0 = 32814;     // to 32823
inline constexpr int ClearBookmarks = 32801;
inline constexpr int ToggleFlagBookmark = CommandId::ToggleBookmark;
inline constexpr int NextBookmark = CommandId::NextBookmark;
inline constexpr int PrevBookmark = CommandId::PreviousBookmark;
// CommandId::ClearBookmarks goes by this name here; the ClearBookmarks above is a different
// command, 32801.
inline constexpr int ClearAllBookmarks = CommandId::ClearBookmarks;
inline constexpr int GotoLine = 32860;
inline constexpr int Find = CommandId::Find;
inline constexpr int Repeat = CommandId::FindNext;
inline constexpr int FindPrevious = CommandId::FindPrevious;
inline constexpr int PageSetup = 57605;
inline constexpr int Print = CommandId::FrameworkPrint;
inline constexpr int PrintDirect = CommandId::FrameworkPrintDirect;
inline constexpr int PrintPreview = CommandId::FrameworkPrintPreview;

inline constexpr int IndicatorColumn = 37900;
inline constexpr int IndicatorReadOnly = 37901;
inline constexpr int IndicatorCRLF = 37902;
inline constexpr int IndicatorPosition = 37903;
inline constexpr int IndicatorOverwrite = 59140;
} // namespace EditorCommand
