#pragma once

#include "platform/ToolFlags.h"

// The main frame's tool states as tree nodes and windows switch them; the main frame implements
// it, so a node needs no more of the frame than this.
class ToolStates {
public:
    virtual ~ToolStates() = default;

    virtual void SetToolState(ToolFlag flag, bool on) = 0;
    virtual int GetToolState(ToolFlag flag) const = 0;
    // What every tree node does first when it gets the focus: every object flag off, the
    // connection-folder and the connect flags on.
    virtual void ResetForNodeFocus() = 0;
    // Work that ended without the user's input (a server's answer) may have changed what the
    // commands can do: their states are asked again.
    virtual void CommandsMayHaveChanged() = 0;
};
