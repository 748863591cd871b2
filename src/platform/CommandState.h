#pragma once

#include <QString>

// What an update handler says about a command: whether it can be chosen, whether it is ticked,
// and, for a command whose caption follows a state, the caption it shows now (empty: unchanged).
struct CommandState {
    bool enabled = false;
    bool checked = false;
    QString text;
};
