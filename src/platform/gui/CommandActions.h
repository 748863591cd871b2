#pragma once

class QAction;

// The main window's action of each command, so a button elsewhere runs what the menu runs; the
// main frame implements it.
class CommandActions {
public:
    virtual ~CommandActions() = default;

    // Null for a command the main window has no action for.
    virtual QAction* GetAction(int commandId) const = 0;
};
