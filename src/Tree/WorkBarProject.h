#pragma once

#include "Tree/ProjectActions.h"

#include <functional>
#include <memory>
#include <optional>

class CWorkBar;
class ProjectFileReader;
class QString;

// The work bar's project as the main frame's project commands see it: its state, and saving,
// reading and merging its file.
class WorkBarProject : public ProjectActions {
public:
    explicit WorkBarProject(CWorkBar& workBar) : m_workBar(workBar) {}

    bool IsProjectSaved() const override;
    QString GetProjectName() const override;
    void ClearProject() override;
    bool IsReading() override;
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
    // Makes the prepared nodes into the tree below the project root, which takes the file's label
    // when it has one; done once the reader has ended.
    static void Build(CWorkBar& bar, const std::shared_ptr<ProjectFileReader>& reader, const QString& path,
                      bool merge, const std::optional<QString>& label, std::function<void()> done);
    void ShowOutput(const QString& text) const;

    CWorkBar& m_workBar;
};
