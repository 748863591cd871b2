#pragma once

// The frame of a result grid that shows the grid in a row of its own below the editor. The
// frame implements it; the grid view hides its row while a statement returns no rows and keeps
// the editor row's height across runs.
class GridPanes {
public:
    virtual ~GridPanes() = default;
    virtual void HideGridPane() = 0;
    virtual void ShowGridPane() = 0;
    // The editor row's height while the grid row is shown; 0 while it is hidden (the editor then
    // fills the window, which is no height to keep).
    virtual int EditorRowHeight() const = 0;
    virtual void SetEditorRowHeight(int height) = 0;
};
