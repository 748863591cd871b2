#pragma once

// What an update handler says about a command: whether it can be chosen and whether it is ticked.
struct CommandState {
    bool enabled = false;
    bool checked = false;
};
