#pragma once

// Runs a command as the menus run it: the active window first, then the frame. The main frame
// implements it.
class MenuCommandRunner {
public:
    virtual ~MenuCommandRunner() = default;

    virtual void ExecuteMenuCommand(int commandId) = 0;
};
