#include "Shell/ProjectCommands.h"

#include "DBUtilities/AUtil.h"
#include "Shell/DocManager.h"
#include "Tree/ProjectActions.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <algorithm>
#include <iterator>

namespace {

namespace C = CommandId;

constexpr int kProjectCommands[] = {
    C::NewProject, C::SaveProject,       C::MergeProject, C::OpenProject,       C::SaveProjectAs,
    C::FileSave,   C::FrameworkFileSave, C::DeleteFolder, C::AddFilesToProject, C::RemoveClone};

bool isProjectCommand(int commandId) {
    return std::find(std::begin(kProjectCommands), std::end(kProjectCommands), commandId) !=
           std::end(kProjectCommands);
}

bool isSaveCommand(int commandId) {
    return commandId == C::SaveProject || commandId == C::SaveProjectAs || commandId == C::FileSave ||
           commandId == C::FrameworkFileSave;
}

int ask(const QString& question, bool withCancel) {
    return AUtil().PrintQuestionMessage(question, withCancel ? 1 : 0);
}

} // namespace

ProjectCommands::ProjectCommands(QWidget* promptParent, std::function<void()> clearOutput)
    : m_parent(promptParent), m_clearOutput(std::move(clearOutput)) {}

bool ProjectCommands::OnUpdateCommand(int commandId, CommandState& state) {
    if (!isProjectCommand(commandId)) {
        return false;
    }
    // Delete folder asks before it removes a folder, and removes nothing else. A save waits until
    // the project being read is whole.
    state.enabled = m_project != nullptr && (commandId != C::DeleteFolder || m_project->SelectedIsFolder()) &&
                    (!isSaveCommand(commandId) || !m_project->IsReading());
    return true;
}

bool ProjectCommands::OnCommand(int commandId) {
    if (!isProjectCommand(commandId)) {
        return false;
    }
    if (m_project == nullptr) {
        return true;
    }
    switch (commandId) {
    case C::NewProject:
        NewProject();
        break;
    case C::OpenProject:
        OpenProject(m_open, false);
        break;
    case C::MergeProject:
        OpenProject(m_merge, true);
        break;
    case C::SaveProjectAs:
        SaveProject(true);
        break;
    case C::DeleteFolder:
        DeleteFolder();
        break;
    case C::RemoveClone:
        RemoveClone();
        break;
    case C::AddFilesToProject:
        AddFiles();
        break;
    default:
        // Save project, and Save when no document took it: the project is saved whatever
        // window is active.
        SaveProject(false);
        break;
    }
    return true;
}

bool ProjectCommands::MayClose() {
    if (m_project == nullptr || m_project->IsProjectSaved()) {
        return true;
    }
    // A project that never got a file is asked for too: leaving would lose it.
    const QString name = m_project->GetProjectName();
    const QString shown = name.isEmpty() ? Strings::load(StringId::UnnamedProject) : name;
    switch (ask(Strings::fill(Strings::load(StringId::ProjectNotSaved), {shown}), true)) {
    case MessageBox::IdCancel:
        return false;
    case MessageBox::IdYes:
        return m_project->SaveProject() == 1;
    default:
        return true;
    }
}

void ProjectCommands::NewProject() {
    if (!m_project->IsProjectSaved() &&
        ask(Strings::fill(Strings::load(StringId::NewProjectQuestion), {m_project->GetProjectName()}),
            false) == MessageBox::IdNo) {
        return;
    }
    m_project->ClearProject();
    if (m_clearOutput) {
        m_clearOutput();
    }
}

void ProjectCommands::OpenProject(int& flag, bool merge) {
    flag = 1;
    QString path;
    if (DocManager::PromptFileName(
            m_parent, path, merge ? DocManager::Prompt::MergeProjects : DocManager::Prompt::OpenProject)) {
        m_project->OpenProject(path);
    }
    flag = 0;
}

void ProjectCommands::SaveProject(bool saveAs) {
    m_saveAs = saveAs ? 1 : 0;
    m_project->SaveProject();
    m_saveAs = 0;
}

void ProjectCommands::DeleteFolder() {
    if (ask(Strings::load(StringId::RemoveFolderQuestion), false) == MessageBox::IdYes) {
        m_project->RemoveSelectedFolder();
    }
}

void ProjectCommands::RemoveClone() {
    if (ask(Strings::load(StringId::RemoveCloneQuestion), false) != MessageBox::IdNo) {
        m_project->RemoveSelectedElement();
    }
}

void ProjectCommands::AddFiles() {
    for (const QString& path : DocManager::PromptFileNames(m_parent)) {
        m_project->InsertNewFile(path);
    }
}
