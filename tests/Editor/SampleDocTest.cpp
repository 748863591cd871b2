#include "DBUtilities/AUtil.h"
#include "Editor/SqlEditorCommandIds.h"
#include "Frames/AViewContainer.h"
#include "SqlWindowFixture.h"
#include "Tree/CWorkBar.h"
#include "Tree/NodeTextBuffer.h"
#include "Tree/ProjectFileOutput.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/FileDialogAnswer.h"
#include "support/FileSizeLimit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace {

namespace C = SqlEditorCommand;

// Cancels every file dialog that opens while it lives, and counts them.
class DialogWatch : public QObject {
public:
    DialogWatch() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                dialog != nullptr) {
                ++shown;
                dialog->reject();
            }
        });
        m_timer.start(5);
    }
    int shown = 0;

private:
    QTimer m_timer;
};

const QStringList triggerTemplate = {QStringLiteral("BEGIN"),
                                     QStringLiteral("   -- Place your triggercode here"),
                                     QStringLiteral("   NULL;"), QStringLiteral("END;")};

// A stored unit's node with the text it loaded (empty when it loaded none).
class UnitNode : public ScriptedNode, public NodeTextBuffer {
public:
    QString GetTextBuffer() const override { return text; }
    QString text;
};

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class SampleDocTest : public SqlWindowFixture {
protected:
    bool openOn(ATreeElement* onNode) {
        app->State().SetElementOfView(onNode, 0);
        return app->OpenTemplate(TemplateKind::Sql);
    }
    QTemporaryDir folder;
};

TEST_F(SampleDocTest, ANewWindowStartsWithTheTextItsNodeGives) {
    // A trigger list, and a trigger with an empty body: the template's four lines.
    for (int type : {131, 145, 154, 130}) {
        ASSERT_TRUE(openOn(node(type, QStringLiteral("SCOTT"), QStringLiteral("T")))) << type;
        EXPECT_EQ(lines(), triggerTemplate) << type;
        EXPECT_EQ(app->State().GetElementOfView(), nullptr) << "the node was taken";
    }
    // A trigger with a body keeps it; the generated-text line break splits it.
    auto* trigger = new UnitNode;
    trigger->text = QStringLiteral("BEGIN\n\x0e  :new.id := 1;\n\x0e"
                                   "END;\n\x0e");
    tree->enter(trigger, QStringLiteral("TRG"), nullptr);
    trigger->SetType(130);
    ASSERT_TRUE(openOn(trigger));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("BEGIN"), QStringLiteral("  :new.id := 1;"),
                                    QStringLiteral("END;")}));

    // A table to browse starts with the statement handed over and switches Execute on.
    frame->SetExecute(false);
    app->State().SetSqlStatementForBrowsing(QStringLiteral("SELECT * FROM EMP"));
    ASSERT_TRUE(openOn(node(303, QStringLiteral("shop"), QStringLiteral("EMP"))));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("SELECT * FROM EMP")});
    EXPECT_EQ(frame->GetToolState(ToolFlag::Execute), 1);
    EXPECT_EQ(app->State().GetSqlStatementForBrowsing(0), QStringLiteral("SELECT * FROM EMP"))
        << "read, not emptied";

    // A file link opens its file.
    const QString path = writeFile(folder.filePath(QStringLiteral("emp.sql")), "select 1\nfrom dual\n");
    ATreeFile* file = tree->addFile(path);
    ASSERT_TRUE(openOn(file));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("select 1"), QStringLiteral("from dual"), QString()}));
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(SampleDocTest, AStoredUnitWithoutSourceSaysSoAndOpensNoWindow) {
    auto* procedure = new UnitNode;
    tree->enter(procedure, QStringLiteral("PROC"), nullptr);
    procedure->SetType(118);
    procedure->SetSchema(QStringLiteral("SCOTT"));
    procedure->SetTitle(QStringLiteral("RAISE_SALARY"));
    const int before = windowCount();
    EXPECT_FALSE(openOn(procedure));
    EXPECT_EQ(windowCount(), before);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(),
              QStringLiteral("Unable to retrieve source for Procedure : [SCOTT.RAISE_SALARY]"));
    EXPECT_EQ(boxes->boxes().first().caption, QStringLiteral("KorvaneSQL Information"));
}

TEST_F(SampleDocTest, BrowsedTablesOfFourSystemsAreTitledAndTheOthersKeepTheDefaultTitle) {
    struct Case {
        int type;
        const char* title; // null: the default title
    };
    const Case cases[] = {
        {128, "Oracle Database orcl - scott browsing table SCOTT.EMP"},
        {303, "MySQL Database orcl - scott browsing table SCOTT.EMP"},
        {502, "Interbase Database orcl - scott browsing table EMP"},
        {407, "Birdstep RDM Database orcl - scott browsing table EMP"},
        {609, nullptr},
        {704, nullptr},
    };
    QString user = QStringLiteral("scott");
    QString database = QStringLiteral("orcl");
    for (const Case& c : cases) {
        ScriptedNode* table = node(c.type, QStringLiteral("SCOTT"), QStringLiteral("EMP"));
        table->SetConnection(nullptr, &user, nullptr, &database, nullptr, nullptr);
        ASSERT_TRUE(openOn(table)) << c.type;
        const QString title = activeWindow()->windowTitle();
        if (c.title != nullptr) {
            EXPECT_EQ(title, QString::fromLatin1(c.title)) << c.type;
        } else {
            EXPECT_TRUE(title.startsWith(QStringLiteral("untitled file "))) << c.type << title.toStdString();
        }
    }
}

TEST_F(SampleDocTest, WithoutANodeTheWindowHasOneEmptyLineAndIsUndefined) {
    app->State().SetElementOfView(nullptr, 0);
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql));
    EXPECT_EQ(lines(), QStringList{QString()});
    ASSERT_NE(activeEditor()->GetContainer(), nullptr);
    EXPECT_EQ(activeEditor()->GetContainer()->GetShortTitle(), QStringLiteral("<undefined>"));
}

TEST_F(SampleDocTest, AProjectFileGoesToTheWorkBarWhateverTheCaseOfItsExtension) {
    ProjectFileOutput output(QStringLiteral("Scripts project"));
    const QString project = writeFile(folder.filePath(QStringLiteral("work.KvN")), output.Bytes());
    const int before = windowCount();
    EXPECT_FALSE(app->OpenTemplate(TemplateKind::Sql, &project));
    EXPECT_EQ(windowCount(), before);
    EXPECT_EQ(frame->GetWorkBar()->GetProjectName(), project);
}

TEST_F(SampleDocTest, AnOpenedFileIsARecentFileAndSaveWritesItWithoutAsking) {
    const QString path = writeFile(folder.filePath(QStringLiteral("report.sql")), "select 1");
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql, &path));
    EXPECT_EQ(AUtil().GetRecentFile(1), path);
    EXPECT_EQ(activeWindow()->windowTitle(), QStringLiteral("report.sql"));
    CSampleDoc* document = activeDocument();
    EXPECT_EQ(document->IsFileBacked(), 1);
    int endLine = 0;
    int endChar = 0;
    document->GetTextBuffer().InsertText(nullptr, 0, 8, QStringLiteral(" from dual"), endLine, endChar);
    DialogWatch dialogs;
    EXPECT_TRUE(document->Save(false));
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_EQ(readFile(path), QByteArray("select 1 from dual"));
}

TEST_F(SampleDocTest, SaveAsksOnceThenWritesAndSaveAsFollows) {
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql));
    CSampleDoc* document = activeDocument();
    CommandState saveAs;
    ASSERT_TRUE(document->OnUpdateCommand(C::SaveAs, saveAs));
    EXPECT_FALSE(saveAs.enabled) << "a new document has no file to save as yet";

    int endLine = 0;
    int endChar = 0;
    document->GetTextBuffer().InsertText(nullptr, 0, 0, QStringLiteral("select 1"), endLine, endChar);
    EXPECT_TRUE(document->IsDocumentModified());
    const QString path = folder.filePath(QStringLiteral("first.sql"));
    {
        FileDialogAnswer answer({path});
        EXPECT_TRUE(document->Save(false));
        EXPECT_TRUE(answer.shown());
    }
    EXPECT_EQ(readFile(path), QByteArray("select 1"));
    EXPECT_FALSE(document->IsDocumentModified());
    EXPECT_EQ(activeWindow()->windowTitle(), path);
    EXPECT_EQ(activeEditor()->GetContainer()->GetShortTitle(), QStringLiteral("first.sql"));
    ASSERT_TRUE(document->OnUpdateCommand(C::SaveAs, saveAs));
    EXPECT_TRUE(saveAs.enabled);

    document->GetTextBuffer().InsertText(nullptr, 0, 8, QStringLiteral(" from dual"), endLine, endChar);
    {
        DialogWatch dialogs;
        EXPECT_TRUE(document->Save(false));
        EXPECT_EQ(dialogs.shown, 0) << "the second save does not ask";
    }
    EXPECT_EQ(readFile(path), QByteArray("select 1 from dual"));
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(SampleDocTest, ANewFileIsSavedWithLineFeedsAndAReadFileKeepsItsLineEnds) {
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql));
    CSampleDoc* fresh = activeDocument();
    int endLine = 0;
    int endChar = 0;
    fresh->GetTextBuffer().InsertText(nullptr, 0, 0, QStringLiteral("select 1\r\nfrom dual"), endLine,
                                      endChar);
    const QString made = folder.filePath(QStringLiteral("made.sql"));
    {
        FileDialogAnswer answer({made});
        ASSERT_TRUE(fresh->Save(false));
    }
    EXPECT_EQ(readFile(made), QByteArray("select 1\nfrom dual"));

    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray saved;
    } readFiles[] = {
        {"windows.sql", "select 1\r\nfrom dual", "select 1\r\nfrom dual;"},
        {"unix.sql", "select 1\nfrom dual", "select 1\nfrom dual;"},
    };
    for (const auto& c : readFiles) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(folder.filePath(QString::fromLatin1(c.name)), c.bytes);
        ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql, &path));
        CSampleDoc* document = activeDocument();
        document->GetTextBuffer().InsertText(nullptr, 1, 9, QStringLiteral(";"), endLine, endChar);
        ASSERT_TRUE(document->Save(false));
        EXPECT_EQ(readFile(path), c.saved);
    }
}

TEST_F(SampleDocTest, AFailedSaveKeepsTheOldFileShowsWhyAndLeavesTheDocumentModified) {
    const QString path = writeFile(folder.filePath(QStringLiteral("kept.sql")), "select 1");
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql, &path));
    CSampleDoc* document = activeDocument();
    const QString title = activeWindow()->windowTitle();
    int endLine = 0;
    int endChar = 0;
    document->GetTextBuffer().InsertText(nullptr, 0, 8, QString(5000, u'x'), endLine, endChar);
    {
        // The disk is full, for the superuser as well.
        const FileSizeLimit limit(1024);
        EXPECT_FALSE(document->Save(false));
    }
    EXPECT_EQ(readFile(path), QByteArray("select 1"));
    EXPECT_TRUE(document->IsDocumentModified());
    EXPECT_EQ(activeWindow()->windowTitle(), title);
    EXPECT_EQ(document->IsFileBacked(), 1);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->boxes().first().caption, QStringLiteral("KorvaneSQL Error"));
    EXPECT_TRUE(
        boxes->texts().first().startsWith(QStringLiteral("The file %1 could not be saved: ").arg(path)))
        << boxes->texts().first().toStdString();
    EXPECT_GT(boxes->texts().first().size(),
              QStringLiteral("The file %1 could not be saved: ").arg(path).size())
        << "the reason is given";
}

TEST_F(SampleDocTest, ClosingAModifiedEditorByItsCloseBoxAsks) {
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql));
    QPointer<AChildFrm> window = activeWindow();
    int endLine = 0;
    int endChar = 0;
    activeDocument()->GetTextBuffer().InsertText(nullptr, 0, 0, QStringLiteral("select 1"), endLine, endChar);

    boxes->answer(MessageBox::IdCancel);
    window->close();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->boxes().first().buttons, MessageBox::Buttons::YesNoCancel);
    EXPECT_FALSE(window.isNull()) << "Cancel keeps the window";

    // A refusal comes first, without the question.
    window->SetCloseDocument(StringId::BrowserCloseRefused);
    window->close();
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->texts().last(), Strings::load(StringId::BrowserCloseRefused));
    window->SetCloseDocument(0);

    // Yes with a save that fails (the prompt is cancelled) keeps the window; No lets it go.
    boxes->answer(MessageBox::IdYes);
    {
        DialogWatch dialogs;
        window->close();
        EXPECT_EQ(dialogs.shown, 1);
    }
    EXPECT_FALSE(window.isNull());
    boxes->answer(MessageBox::IdNo);
    window->close();
    QTest::qWait(20);
    EXPECT_TRUE(window.isNull());
}

TEST_F(SampleDocTest, ReadOnlyOnSaysSoAndOffSaysNothing) {
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql));
    CSampleDoc* document = activeDocument();
    ASSERT_TRUE(document->OnCommand(C::ReadOnly));
    EXPECT_TRUE(document->GetTextBuffer().GetReadOnly());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), QStringLiteral("Document now read-only"));
    ASSERT_TRUE(document->OnCommand(C::ReadOnly));
    EXPECT_FALSE(document->GetTextBuffer().GetReadOnly());
    EXPECT_EQ(boxes->count(), 1);
}

} // namespace
