#include "Dialogs/Controls/ModalDriver.h"
#include "Editor/SqlWindowFixture.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Print and print preview of the project menu, Ctrl+P and the tool bar, given while a file's
// editor is the active window.
class EditorPrintTest : public SqlWindowFixture {
protected:
    void SetUp() override {
        SqlWindowFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("lines.sql"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        for (int line = 1; line <= 100; ++line) {
            out << "SELECT " << line << " FROM dual;\n";
        }
        file.close();
        ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql, &path));
        ASSERT_NE(activeEditor(), nullptr);
        activeEditor()->setFocus();
        frame->GetCommandRouter()->Refresh();
    }
    QAction* Action(int command) const { return frame->GetCommandRouter()->GetAction(command); }

    QTemporaryDir folder;
};

TEST_F(EditorPrintTest, PrintWritesTheTextToThePdfFileChosenInThePrintDialog) {
    QAction* print = Action(CommandId::Print);
    EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    ASSERT_TRUE(print->isEnabled());
    const QString pdf = folder.filePath(QStringLiteral("lines.pdf"));
    bool asked = false;
    whenModalOpens<QPrintDialog>([&asked, pdf](QPrintDialog* dialog) {
        asked = true;
        // The dialog's "print to file" as PDF.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);
    });
    print->trigger();
    EXPECT_TRUE(asked);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(pdf);
    EXPECT_TRUE(file.read(5).startsWith("%PDF")) << "a PDF file";
    EXPECT_GT(file.size(), 1000);
}

TEST_F(EditorPrintTest, PrintPreviewShowsThePagesAndCancelPrintsNothing) {
    QAction* preview = Action(CommandId::PrintPreview);
    ASSERT_TRUE(preview->isEnabled());
    bool shown = false;
    whenModalOpens<QPrintPreviewDialog>([&shown](QPrintPreviewDialog* dialog) {
        shown = true;
        dialog->reject();
    });
    preview->trigger();
    EXPECT_TRUE(shown);

    // The print dialog left with Cancel: no file.
    whenModalOpens<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    Action(CommandId::Print)->trigger();
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

} // namespace
