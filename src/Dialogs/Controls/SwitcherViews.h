#pragma once

#include <functional>

class AConnection;

// The editor of a window with an SQL editor above a result grid, as the connection switcher
// moves it to another connection.
class SwitcherEditor {
public:
    virtual ~SwitcherEditor() = default;
    // The highlighting of the connection's system (its edit type).
    virtual void SetFileType(int editType) = 0;
    virtual void SetEditorConnection(AConnection* connection) = 0;
};

// The result grid of such a window: it runs its statements on a session of its own.
class SwitcherGrid {
public:
    virtual ~SwitcherGrid() = default;
    // Runs the step once no work of the grid uses its own session any more: at once when none
    // does, else later on this thread, and not at all when the grid goes first. Meanwhile the
    // grid shows that it is busy.
    virtual void WhenSessionFree(std::function<void()> step) = 0;
    // Ends the grid's own session, on a worker and without waiting for the server (a session
    // opened after waits for that); from a step of WhenSessionFree.
    virtual void DropSession() = 0;
    // Opens a new session with the connection's login, of the DB type; from such a step too.
    virtual void OpenSession(AConnection* login, int dbType) = 0;
    virtual void SetInternalDBType(int dbType) = 0;
};
