#pragma once

#include <QCursor>
#include <QPixmap>
#include <cstdint>

// The sixteen 16 x 16 pictures of the text view's margin and its margin cursor.
namespace MarginImages {

inline constexpr int Size = 16;
inline constexpr int ExecutionPoint = 0;
inline constexpr int Breakpoint = 1;
inline constexpr int ErrorMarker = 2;
inline constexpr int FirstNumberedBookmark = 3; // bookmarks 1 to 9 are images 3 to 11
inline constexpr int Bookmark0 = 12;
inline constexpr int FlagBookmark = 13;
inline constexpr int InvalidBreakpoint = 14;
inline constexpr int ExecutionOnBreakpoint = 15;
inline constexpr int None = -1;

const QPixmap& Image(int index);
// The image a line's flags show, or None.
int ImageOfFlags(std::uint32_t flags);
// An arrow leaning right with its hot spot at the tip.
const QCursor& MarginCursor();

} // namespace MarginImages
