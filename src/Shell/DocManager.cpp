#include "Shell/DocManager.h"

#include "Settings/Preferences/APreferences.h"
#include "Shell/FileFilters.h"
#include "platform/AppContext.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace DocManager {

namespace {

struct PromptRow {
    Prompt prompt;
    int title;
    bool save;
    bool project;
};

constexpr PromptRow prompts[] = {
    {Prompt::Open, StringId::OpenTitle, false, false},
    {Prompt::SaveAs, StringId::SaveAsTitle, true, false},
    {Prompt::OpenProject, StringId::OpenProjectTitle, false, true},
    {Prompt::SaveProject, StringId::SaveProjectTitle, true, true},
    {Prompt::MergeProjects, StringId::MergeProjectsTitle, false, true},
    {Prompt::AddFiles, StringId::OpenTitle, false, false},
};

const PromptRow& rowOf(Prompt prompt) {
    return prompts[static_cast<int>(prompt)];
}

QString label(const char* text) {
    return QCoreApplication::translate("AFileDlg", text);
}

} // namespace

QFileDialog* CreateDialog(QWidget* parent, Prompt prompt, const QString& proposedName) {
    const PromptRow& row = rowOf(prompt);
    auto* dialog = new QFileDialog(parent, Strings::load(row.title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(row.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(row.save                     ? QFileDialog::AnyFile
                        : prompt == Prompt::AddFiles ? QFileDialog::ExistingFiles
                                                     : QFileDialog::ExistingFile);
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    dialog->setNameFilters(FilterLines(row.project ? ProjectFileFilters() : SourceFileFilters(options)));
    dialog->setDefaultSuffix(row.project ? QStringLiteral("kvn") : QStringLiteral("sql"));
    dialog->setLabelText(QFileDialog::Accept, row.save ? label("&Save") : label("&Open"));
    dialog->setLabelText(QFileDialog::Reject, label("&Cancel"));
    dialog->setLabelText(QFileDialog::FileName, label("Filename:"));
    dialog->setLabelText(QFileDialog::FileType, label("Filetype:"));
    dialog->setLabelText(QFileDialog::LookIn, label("&Search in:"));
    if (!proposedName.isEmpty()) {
        dialog->selectFile(proposedName);
    }
    return dialog;
}

bool PromptFileName(QWidget* parent, QString& path, Prompt prompt) {
    const QString proposed =
        prompt == Prompt::SaveProject && path.isEmpty() ? Strings::load(StringId::UnnamedProjectFile) : path;
    QFileDialog* dialog = CreateDialog(parent, prompt, proposed);
    const bool confirmed = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    if (confirmed) {
        path = dialog->selectedFiles().constFirst();
    }
    delete dialog;
    return confirmed;
}

QStringList PromptFileNames(QWidget* parent) {
    QFileDialog* dialog = CreateDialog(parent, Prompt::AddFiles, {});
    const QStringList files = dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    delete dialog;
    return files;
}

} // namespace DocManager
