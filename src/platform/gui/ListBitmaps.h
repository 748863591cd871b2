#pragma once

#include <QPixmap>

// The picture strips of the MySQL list windows.
namespace ListBitmaps {

// The process manager's: nothing (an idle thread), a red cross (any other command), a green
// ball (a running query).
QPixmap ProcessStrip();
// The user manager's: a user's head, a ticked and an empty grey box (as on the server), a ticked
// and an empty red box (changed, not saved yet).
QPixmap UserStrip();

} // namespace ListBitmaps
