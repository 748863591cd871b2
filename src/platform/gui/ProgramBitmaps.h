#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The program's bitmap resources, drawn here by id: strips of square pictures side by side, 16 by
// 16 unless an id says otherwise.
namespace ProgramBitmaps {

inline constexpr int PictureSize = 16;
// The busy window icon: 37 pictures of a database with a turning ring, then the resting icon.
inline constexpr int BusyIcon = 362;
inline constexpr int BusyIconPictures = 37;

// The process manager's three pictures and the user manager's five.
inline constexpr int ProcessImages = 22903;
inline constexpr int UserImages = 22904;
// The lock manager's seven pictures.
inline constexpr int LockImages = 259;

// The tablespace status pictures, 22 by 22: a black tick (online) and a red cross.
inline constexpr int TablespaceStatus = 273;
inline constexpr int TablespaceStatusSize = 22;

// A null pixmap for an id the program does not have.
QPixmap Load(int bitmapId);
// The pictures of the strip, one icon each; none for an id the program does not have.
QList<QIcon> LoadImages(int bitmapId);

} // namespace ProgramBitmaps
