#pragma once

#include <QString>

// What the main frame's project commands ask of the work bar's project. The main frame installs
// it when it makes its work bar; until then the project commands are disabled.
class ProjectActions {
public:
    virtual ~ProjectActions() = default;

    virtual bool IsProjectSaved() const = 0;
    // The project file's path; empty for an unnamed project.
    virtual QString GetProjectName() const = 0;
    // Empties the tree below the project root, relabels the root and forgets the project file.
    virtual void ClearProject() = 0;
    // A project file is being read (its logons may hold it): the tree lacks nodes of the file, and
    // a save now would write the project without them.
    virtual bool IsReading() = 0;
    // 1 when the project was written; asks for a name when it has none or save-as is requested.
    virtual int SaveProject() = 0;
    // 1 when the whole file was read; merges while the frame's merge flag is on.
    virtual int OpenProject(const QString& path) = 0;
    // Whether the selected node is a user folder, which RemoveSelectedFolder removes.
    virtual bool SelectedIsFolder() const = 0;
    // Removes the selected node with its children when it is a user folder; false otherwise.
    virtual bool RemoveSelectedFolder() = 0;
    // Deletes the selected node with its children; false when none (or the project root) is
    // selected.
    virtual bool RemoveSelectedElement() = 0;
    // A file link under the selected node.
    virtual void InsertNewFile(const QString& path) = 0;
};
