#include "Tree/WorkBarProject.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/ProjectFileInput.h"
#include "Tree/ProjectFileReader.h"
#include "Tree/ProjectFileWriter.h"
#include "Tree/WorkBarHost.h"
#include "platform/AppContext.h"
#include "platform/CLogFile.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/ProgressDisplay.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"
#include "platform/WholeFileCommit.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QTreeWidgetItem>
#include <memory>
#include <optional>

bool WorkBarProject::IsProjectSaved() const {
    return m_workBar.IsProjectSaved() != 0;
}

QString WorkBarProject::GetProjectName() const {
    return m_workBar.GetProjectName();
}

void WorkBarProject::ClearProject() {
    // A merge waiting for the read before it would join the project that goes now.
    m_workBar.GetProjectReads().DropWaiting();
    ATreeElement* root = m_workBar.GetProjectRoot();
    if (AWorkTree* tree = m_workBar.GetTreeCtrl(); tree != nullptr) {
        tree->CloseAllBelowTopLevel();
    }
    m_workBar.DeleteChildElements(root, false, true);
    if (root->GetEntry() != nullptr) {
        root->GetEntry()->setText(0, Strings::load(StringId::UnnamedProject));
    }
    m_workBar.ResetProjectFile();
    m_workBar.UpdateProjectTitle();
}

bool WorkBarProject::IsReading() {
    return m_workBar.GetProjectReads().Running();
}

QString WorkBarProject::TargetFileName() const {
    WorkBarHost* host = m_workBar.GetHost();
    if (m_workBar.IsProjectNamed() != 0 && (host == nullptr || host->GetSaveAsProject() == 0)) {
        return m_workBar.GetProjectName();
    }
    // A bar of its own has nobody to ask.
    QString path;
    if (host == nullptr || !host->PromptProjectFileName(path)) {
        return {};
    }
    if (path.right(4).toUpper() != QStringLiteral(".KVN")) {
        path += QStringLiteral(".kvn");
    }
    return path;
}

int WorkBarProject::SaveProject() {
    // Asked for by leaving the program or by another project's open while a logon holds a read:
    // the tree lacks the nodes still to come, and the file would lose them.
    if (IsReading()) {
        MessageBox::error(QCoreApplication::translate(
            "WorkBarProject", "The project cannot be saved while a project file is still being read into it. "
                              "Save it once the read has ended (Escape cancels a logon that holds it)."));
        return 0;
    }
    const QString path = TargetFileName();
    if (path.isEmpty()) {
        return 0;
    }
    const ProjectFileOutput output = ProjectFileWriter(m_workBar).Write();
    // The old file stays whole until the new one is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(output.Bytes()) != output.Bytes().size() ||
        !CommitWholeFile(file)) {
        MessageBox::error(Strings::load(StringId::ProjectNotWritable));
        return 0;
    }
    for (const QString& warning : output.Warnings()) {
        ShowOutput(warning);
    }
    ShowOutput(Strings::fill(Strings::load(StringId::ProjectSaved), {path}));
    m_workBar.SetProjectFile(path);
    m_workBar.UpdateProjectTitle();
    return 1;
}

bool WorkBarProject::MayReplaceProject() {
    if (IsProjectSaved()) {
        return true;
    }
    const QString question =
        Strings::fill(Strings::load(StringId::ProjectNotSavedBeforeLoading), {m_workBar.GetProjectName()});
    switch (MessageBox::question(question, true)) {
    case MessageBox::IdCancel:
        return false;
    case MessageBox::IdYes:
        // A save that did not happen keeps the tree: the other project would replace it unsaved.
        return SaveProject() == 1;
    default:
        return true;
    }
}

int WorkBarProject::OpenProject(const QString& path) {
    if (!MayReplaceProject()) {
        return 0;
    }
    WorkBarHost* host = m_workBar.GetHost();
    return ReadProjectFile(path, host != nullptr && host->GetMergeProject() != 0);
}

int WorkBarProject::ReadProjectFile(const QString& path, bool merge) {
    if (AppContext::GetTraceMode() != 0) {
        WriteLog(QStringLiteral("AWorkBar::PutOrGetAllElementsIntoProjectFile -> Start getting projectfile"));
    }
    WaitCursor wait;
    // The whole file is read and its nodes made before the tree changes: a file that cannot be
    // used leaves the project as it was.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox::error(Strings::load(StringId::ProjectCannotOpen));
        return 0;
    }
    const ProjectFileContent content = ProjectFileInput(file).ReadAll();
    file.close();
    if (content.status == ProjectFileContent::Status::NoSignature) {
        MessageBox::error(Strings::load(StringId::ProjectSignatureWrong));
        return 0;
    }
    const auto reader = std::make_shared<ProjectFileReader>(m_workBar, path);
    if (content.status != ProjectFileContent::Status::Read || !reader->Prepare(content.entries)) {
        ShowOutput(Strings::fill(Strings::load(StringId::ProjectNotValid), {path}));
        return 0;
    }

    if (!merge) {
        // As a new project: an empty tree and an empty output window.
        ClearProject();
        if (OutputWindow* output = m_workBar.GetOutputWindow(); output != nullptr) {
            output->ClearOutput();
        }
    }
    // A file merged while the read before it waits for a logon is read after it.
    const std::optional<QString> label = content.hasLabel ? std::optional(content.label) : std::nullopt;
    m_workBar.GetProjectReads().Enqueue(
        [workBar = &m_workBar, reader, path, merge, label](ProjectReadQueue::Done done) {
            Build(*workBar, reader, path, merge, label, std::move(done));
        });
    // The project's save waits for the read.
    CWorkBar::CommandsMayHaveChanged();
    return 1;
}

void WorkBarProject::Build(CWorkBar& bar, const std::shared_ptr<ProjectFileReader>& reader,
                           const QString& path, bool merge, const std::optional<QString>& label,
                           std::function<void()> done) {
    CWorkBar* workBar = &bar;
    const QPointer<AWorkTree> tree = bar.GetTreeCtrl();
    ATreeElement* root = bar.GetProjectRoot();
    if (tree.isNull()) {
        done();
        return;
    }
    // While a connection node of the file logs on the tree paints and works as ever; the rest of
    // the file is read once it has answered.
    const auto loading = [workBar, tree](bool loading) {
        workBar->SetProjectLoading(loading ? 1 : 0);
        tree->setUpdatesEnabled(!loading);
    };
    loading(true);
    if (label && root->GetEntry() != nullptr) {
        root->GetEntry()->setText(0, *label);
    }
    ProjectFileReader* built = reader.get();
    reader->Build({[loading](bool waiting) { loading(!waiting); },
                   [workBar, built, root, path, merge] {
                       workBar->SetProjectLoading(0);
                       built->SettleCounts();
                       // A change the user made while a logon held the read is still to be saved.
                       const bool changedMeanwhile = workBar->IsProjectSaved() == 0;
                       if (!merge) {
                           workBar->SetProjectFile(path);
                       }
                       if (merge || changedMeanwhile) {
                           workBar->SetProjectSaved(0);
                       }
                       workBar->SelectAndMakeCurrent(root->GetEntry());
                       workBar->UpdateProjectTitle();
                   },
                   [workBar, tree, loading, done = std::move(done)] {
                       if (!tree.isNull()) {
                           loading(false);
                           if (ProgressDisplay* progress = workBar->GetProgressDisplay();
                               progress != nullptr) {
                               progress->ResetProgress();
                           }
                       }
                       done();
                       CWorkBar::CommandsMayHaveChanged();
                   }});
}

bool WorkBarProject::SelectedIsFolder() const {
    ATreeElement* node = m_workBar.GetCurrentElement();
    return node != nullptr && node->GetType() == ATreeElement::TypeFolder;
}

bool WorkBarProject::RemoveSelectedFolder() {
    ATreeElement* node = m_workBar.GetSelectedElement();
    if (node == nullptr || node->GetType() != ATreeElement::TypeFolder) {
        return false;
    }
    m_workBar.RemoveFolderFromProject(node);
    return true;
}

bool WorkBarProject::RemoveSelectedElement() {
    ATreeElement* node = m_workBar.GetSelectedElement();
    if (node == nullptr || node == m_workBar.GetProjectRoot()) {
        return false;
    }
    // Removed like a folder: with its subtree, and the project has changed.
    m_workBar.RemoveFolderFromProject(node);
    return true;
}

void WorkBarProject::InsertNewFile(const QString& path) {
    m_workBar.InsertNewFile(path);
}

void WorkBarProject::ShowOutput(const QString& text) const {
    if (OutputWindow* output = m_workBar.GetOutputWindow(); output != nullptr) {
        output->ShowOutputLineText(text);
    }
}
