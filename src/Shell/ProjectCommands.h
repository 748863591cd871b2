#pragma once

#include "platform/ACommandTarget.h"

#include <functional>

class ProjectActions;
class QWidget;

// The main frame's project commands: new, open, merge, save and save as, removing folders and
// clones, and adding files. They keep the three flags that tell the work bar and the file prompt
// what is going on: merge in progress, open in progress and save as requested.
class ProjectCommands : public ACommandTarget {
public:
    // The prompts are shown over the parent; clearOutput empties the output window.
    ProjectCommands(QWidget* promptParent, std::function<void()> clearOutput);

    void SetProject(ProjectActions* project) { m_project = project; }

    int GetMergeProject() const { return m_merge; }
    int GetProjectOpenMode() const { return m_open; }
    int GetSaveAsProject() const { return m_saveAs; }
    void SetMergeProject(int on) { m_merge = on; }
    void SetProjectOpenMode(int on) { m_open = on; }
    void SetSaveAsProject(int on) { m_saveAs = on; }

    // Before the main window closes: asks to save a named, unsaved project. False when the
    // window is to stay open (cancelled, or the save failed).
    bool MayClose();

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

private:
    void NewProject();
    void OpenProject(int& flag, bool merge);
    void SaveProject(bool saveAs);
    void DeleteFolder();
    void RemoveClone();
    void AddFiles();

    QWidget* m_parent;
    std::function<void()> m_clearOutput;
    ProjectActions* m_project = nullptr;
    int m_merge = 0;
    int m_open = 0;
    int m_saveAs = 0;
};
