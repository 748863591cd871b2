#pragma once

class SelectedNodeActions;

// What the main frame's commands ask of the work bar. The work bar installs itself on the main
// frame; until it does, the commands that need it are disabled.
class WorkBarActions {
public:
    virtual ~WorkBarActions() = default;

    // Null when no node is selected.
    virtual SelectedNodeActions* GetSelectedElement() = 0;
    virtual void InsertNewFolder() = 0;
    virtual void RenameSelectedElement() = 0;
    virtual void CopySelectedToClipboard() = 0;
};
