#pragma once

#include <functional>

// Shows the wait cursor for as long as the guard lives. The GUI installs the handler that really
// switches the cursor; guards nest.
class WaitCursor {
public:
    using Handler = std::function<void(bool waiting)>;

    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    static void setHandler(Handler handler);
};
