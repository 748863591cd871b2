#pragma once

#include <QPixmap>

// The picture strips of the list windows.
namespace ListBitmaps {

// The process manager's: nothing (an idle thread), a red cross (any other command), a green
// ball (a running query).
QPixmap ProcessStrip();
// The user manager's: a user's head, a ticked and an empty grey box (as on the server), a ticked
// and an empty red box (changed, not saved yet).
QPixmap UserStrip();
// The lock manager's: nothing, a red cross (a blocker or a request), a black tick (a held lock),
// a plus and a minus box (a closed and an opened blocker), a forking and an ending branch line
// (a waiter, the last waiter).
QPixmap LockStrip();

} // namespace ListBitmaps
