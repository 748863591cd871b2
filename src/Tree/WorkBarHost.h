#pragma once

class ATreeElement;
class ProgressDisplay;
class QString;
class WorkBarActions;

// What the work bar asks of the frame it docks in; the main frame implements it, so the work
// bar needs no more of the frame than this.
class WorkBarHost {
public:
    virtual ~WorkBarHost() = default;

    // The frame's commands reach the work bar through its actions from now on.
    virtual void SetWorkBarActions(WorkBarActions* workBar) = 0;
    // Closes the windows that work on the node's connection; false when one refuses.
    virtual bool CloseWindowsOfConnection(ATreeElement* node) = 0;
    // Nonzero while the project is saved under a new name, or merged into the open one.
    virtual int GetSaveAsProject() const = 0;
    virtual int GetMergeProject() const = 0;
    // Asks where the project is saved; true when confirmed, and then the path holds the file.
    virtual bool PromptProjectFileName(QString& path) = 0;
    // The progress shown while the program starts; null once it has started.
    virtual ProgressDisplay* GetStartProgress() = 0;
};
