#pragma once

// The window commands the MDI client answers, the document commands of a window's tab and the
// views' help.
namespace WindowCommand {
inline constexpr int FileTabs = 295;
inline constexpr int NextWindow = 297;
inline constexpr int PreviousWindow = 298;
inline constexpr int CloseAll = 299;
inline constexpr int SaveAll = 300;
inline constexpr int ManageWindows = 301;
inline constexpr int DestroyAll = 313;
inline constexpr int FullScreen = 32842;
inline constexpr int NewWindow = 57648;
inline constexpr int ArrangeIcons = 57649;
inline constexpr int Cascade = 57650;
inline constexpr int TileHorizontally = 57651;
inline constexpr int TileVertically = 57652;
inline constexpr int Close = 32952;
inline constexpr int Save = 32857;
inline constexpr int SaveAs = 32970;
inline constexpr int Print = 32971;
inline constexpr int PrintPreview = 32796;
inline constexpr int Help = 57670;
} // namespace WindowCommand
