#pragma once

#include "platform/CommandIds.h"

// The window commands the MDI client answers, the document commands of a window's tab and the
// views' help.
namespace WindowCommand {
inline constexpr int FileTabs = CommandId::FileTabs;
inline constexpr int NextWindow = CommandId::NextWindow;
inline constexpr int PreviousWindow = CommandId::PreviousWindow;
inline constexpr int CloseAll = CommandId::CloseAll;
inline constexpr int SaveAll = CommandId::SaveAll;
inline constexpr int ManageWindows = CommandId::ManageWindows;
inline constexpr int DestroyAll = CommandId::DestroyAll;
inline constexpr int FullScreen = CommandId::FullScreen;
inline constexpr int NewWindow = CommandId::NewWindow;
inline constexpr int ArrangeIcons = CommandId::ArrangeIcons;
inline constexpr int Cascade = CommandId::Cascade;
inline constexpr int TileHorizontally = CommandId::TileHorizontally;
inline constexpr int TileVertically = CommandId::TileVertically;
inline constexpr int Close = CommandId::Close;
inline constexpr int Save = CommandId::FileSave;
inline constexpr int SaveAs = CommandId::SaveAs;
inline constexpr int Print = CommandId::Print;
inline constexpr int PrintPreview = CommandId::PrintPreview;
inline constexpr int Help = CommandId::HelpFinder;
} // namespace WindowCommand
