#include "Shell/DocManager.h"

#include "ShellFixture.h"
#include "support/TestEnvironment.h"

#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct PromptCase {
    DocManager::Prompt prompt;
    const char* title;
    const char* accept;
    QFileDialog::FileMode mode;
    const char* firstFilter;
};

TEST(DocManager, PromptsTakeOneFileExceptAddingFilesAndSaveSaysSave) {
    using P = DocManager::Prompt;
    const PromptCase cases[] = {
        {P::Open, "Open", "&Open", QFileDialog::ExistingFile, "SQL file (*.sql) (*.sql)"},
        {P::SaveAs, "Save as", "&Save", QFileDialog::AnyFile, "SQL file (*.sql) (*.sql)"},
        {P::OpenProject, "Open project", "&Open", QFileDialog::ExistingFile,
         "KorvaneSQL Project (*.kvn) (*.kvn)"},
        {P::SaveProject, "Save project", "&Save", QFileDialog::AnyFile, "KorvaneSQL Project (*.kvn) (*.kvn)"},
        {P::MergeProjects, "Merge projects", "&Open", QFileDialog::ExistingFile,
         "KorvaneSQL Project (*.kvn) (*.kvn)"},
        {P::AddFiles, "Open", "&Open", QFileDialog::ExistingFiles, "SQL file (*.sql) (*.sql)"},
    };
    for (const PromptCase& c : cases) {
        std::unique_ptr<QFileDialog> dialog(DocManager::CreateDialog(nullptr, c.prompt, {}));
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QString::fromUtf8(c.accept)) << c.title;
        EXPECT_EQ(dialog->fileMode(), c.mode) << c.title;
        EXPECT_EQ(dialog->nameFilters().value(0), QString::fromUtf8(c.firstFilter)) << c.title;
        EXPECT_EQ(dialog->labelText(QFileDialog::FileType), QStringLiteral("Filetype:"));
        EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), QStringLiteral("&Search in:"));
        // Every label with a mnemonic names its control, so no "&" is ever shown as it stands.
        for (const QLabel* text : dialog->findChildren<QLabel*>()) {
            if (text->text().contains(u'&')) {
                EXPECT_NE(text->buddy(), nullptr) << c.title << ": " << text->text().toStdString();
            }
        }
    }
}

} // namespace
