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
};
