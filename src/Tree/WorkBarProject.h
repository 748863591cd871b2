#pragma once

#include "Tree/ProjectActions.h"

class CWorkBar;

// The work bar's project as the main frame's project commands see it: its state, and saving,
// reading and merging its file.
class WorkBarProject : public ProjectActions {
public:
    explicit WorkBarProject(CWorkBar& workBar) : m_workBar(workBar) {}

    bool IsProjectSaved() const override;
    QString GetProjectName() const override;
    void ClearProject() override;
    int SaveProject() override;
    int OpenProject(const QString& path) override;
    bool SelectedIsFolder() const override;
    bool RemoveSelectedFolder() override;
    bool RemoveSelectedElement() override;
    void InsertNewFile(const QString& path) override;

private:
    // Whether the current project may make way for another: asks to save an unsaved one; false
    // when cancelled or when the save did not happen.
    bool MayReplaceProject();
    // The name to save under: the project's own, or a chosen one; empty when cancelled.
    QString TargetFileName() const;
    int ReadProjectFile(const QString& path, bool merge);
    void ShowOutput(const QString& text) const;

    CWorkBar& m_workBar;
};
