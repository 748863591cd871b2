#pragma once

#include "platform/CommandState.h"

// A window, document or the application in the command route. The router asks the active view,
// its frame, its document, the main frame and the application in this order; the first that
// answers true handles the command.
class ACommandTarget {
public:
    virtual ~ACommandTarget() = default;
    // Runs the command; false when this target has no handler for it.
    virtual bool OnCommand(int commandId) = 0;
    // Fills the state of the command; false when this target has no handler for it.
    virtual bool OnUpdateCommand(int commandId, CommandState& state) = 0;
    // The document behind a view; null for targets that are not views.
    virtual ACommandTarget* GetDocumentTarget() { return nullptr; }
};
