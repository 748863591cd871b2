/*
 * Saves project trees through the work bar, opens or merges the files again, and compares the
 * bytes, the tree, the message boxes and the output text. Each test starts from a new main frame
 * and a temporary folder. Its files come either from a real save of a tree built node by node, or
 * from entries encoded by hand when the content has to be odd or broken. The checks go both ways:
 * entriesOf decodes what a save wrote, while Outline, RootLabel and NodeAt look at what an open
 * built. The project name, the saved flag and the frame's merge flag carry over from step to step
 * within a test, so the order of steps matters.
 */
#include "../Shell/ShellFixture.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/ConnectionIds.h"
#include "ProjectTestNodes.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/ProjectFileInput.h"
#include "Tree/ProjectFileOutput.h"
#include "platform/PasswordProtection.h"
#include "support/FileDialogAnswer.h"
#include "support/FileSizeLimit.h"
#include "support/MessageRecorder.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace F = ProjectFileFormat;

namespace {

// The record is filled by position, so the values must stay in the order in which the record
// declares its fields. The defaults give a plain node: no parameters, not a clone, no identity.
F::Entry entry(int level, const QString& className, const QString& itemText,
               const QStringList& parameters = {}, bool clone = false, const QString& identity = {}) {
    F::Entry e;
    e.record = {level, false, clone, identity, 5, itemText, className};
    e.parameters = parameters;
    return e;
}

// The signature and the label stand before the entries and have to be read first, in that order.
// The loop ends at the first result that is not an entry, whether that is the end of the file or
// an error, so a damaged file yields a shorter list and no failure. Callers therefore check the
// size or the content of the list.
QList<F::Entry> entriesOf(QByteArray bytes) {
    // The buffer works on the bytes in place through a pointer, which is why the parameter is
    // taken by value.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ProjectFileInput input(buffer);
    QString label;
    input.ReadSignature();
    input.ReadLabel(label);
    QList<F::Entry> entries;
    F::Entry e;
    while (input.ReadEntry(e) == ProjectFileInput::Result::Entry) {
        entries << e;
    }
    return entries;
}

class ProjectFileTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so the tests can use frame and bar
    // without checking them again.
    void SetUp() override {
        InstallTestPreferences();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->Create());
        bar = frame->GetWorkBar();
        ASSERT_NE(bar, nullptr);
    }

    // The title is set before Create because a node may take its item text from it, as
    // SystemRootStandIn does. Registration comes last because the tree item it needs exists only
    // after Create. A failed Create is reported but does not stop the test.
    template <class Node> Node* add(Node* node, ATreeElement* parent, const QString& title) {
        node->SetTitle(title);
        EXPECT_TRUE(node->Create(bar->GetTreeCtrl(), parent));
        bar->RegisterTreeElement(node, node->GetEntry());
        return node;
    }

    // Work (a folder with a file link), db1 with its loaded child EMP (not loaded itself), db2
    // whose children were never fetched.
    void BuildProject() {
        ATreeElement* root = bar->GetProjectRoot();
        root->GetEntry()->setText(0, QStringLiteral("Sales"));
        ATreeFolder* work = add(new ATreeFolder(), root, QStringLiteral("Work"));
        add(new ATreeFile(QStringLiteral("/tmp/a.sql")), work, QStringLiteral("/tmp/a.sql"));
        // Work is expanded and db1 is left collapsed, so that a saved and reopened project can
        // show that both states survive.
        work->GetEntry()->setExpanded(true);
        auto* db1 = add(new ATreeTestConnection(QStringLiteral("h1"), QStringLiteral("scott"), {}), root,
                        QStringLiteral("db1"));
        // The placeholder goes before the real child arrives, and the loaded flag makes the save
        // treat EMP as a fetched child. EMP and db2 keep their placeholders. With the root this
        // makes six real nodes: root, Work, the file, db1, EMP and db2.
        db1->DeleteDummyElement();
        db1->SetAlreadyLoaded(1);
        add(new ATreeTestTable(), db1, QStringLiteral("EMP"));
        add(new ATreeTestConnection(QStringLiteral("h2"), QStringLiteral("adams"), {}), root,
            QStringLiteral("db2"));
    }

    // Every item below the root, depth first, as level and text; placeholders show as "-".
    QStringList Outline(const QTreeWidgetItem* item = nullptr, int level = 0) const {
        // Without an item the walk starts at the root, which gets no line itself.
        if (item == nullptr) {
            item = bar->GetTreeCtrl()->topLevelItem(0);
        }
        QStringList lines;
        for (int i = 0; i < item->childCount(); ++i) {
            const QTreeWidgetItem* child = item->child(i);
            const bool placeholder = bar->FindElementByItem(child) == nullptr;
            // Children of the root have level 1. For BuildProject the lines under db1 are "2 EMP"
            // and then "3 -", the placeholder of EMP.
            lines << QStringLiteral("%1 %2").arg(level + 1).arg(placeholder ? QStringLiteral("-")
                                                                            : child->text(0));
            lines << Outline(child, level + 1);
        }
        return lines;
    }

    QString RootLabel() const { return bar->GetTreeCtrl()->topLevelItem(0)->text(0); }
    QString Output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    QString Path(const QString& name) const { return folder.filePath(name); }

    // Naming the file first spares the save its file dialog. The saved flag is cleared so that a 1
    // found afterwards can come only from this save. The result is that of SaveProject, 1 on
    // success and 0 on failure.
    int SaveAs(const QString& path) {
        bar->SetProjectFile(path);
        bar->SetProjectSaved(0);
        return bar->SaveProject();
    }

    // A file that cannot be opened reads as an empty array, so comparisons need a non-empty
    // expected value to mean anything.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // The bytes are on disk once the function has returned, because the local QFile closes itself
    // on leaving. The result is the full path, ready for OpenProject.
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // The label "built" is fixed; after an open or a merge it shows up as the text of the root.
    QString WriteEntries(const QString& name, const QList<F::Entry>& entries) const {
        ProjectFileOutput output(QStringLiteral("built"));
        for (const F::Entry& e : entries) {
            output.Add(e, -1);
        }
        return Write(name, output.Bytes());
    }

    // The path holds child positions from the root down: {1, 0} is the first child of the root's
    // second child, and an empty path is the root itself. Each position but the last must exist,
    // since the next step goes through the item found. A node of another class gives null.
    template <class Node> Node* NodeAt(std::initializer_list<int> path) const {
        QTreeWidgetItem* item = bar->GetTreeCtrl()->topLevelItem(0);
        for (int index : path) {
            item = item->child(index);
        }
        return dynamic_cast<Node*>(bar->FindElementByItem(item));
    }

    // Members are destroyed in reverse order, so the frame goes first, while the message recorder
    // and the temporary folder still exist. Keep both declared above it.
    MessageRecorder boxes;
    QTemporaryDir folder;
    std::unique_ptr<CMainFrame> frame;
    // Belongs to the frame and is valid only as long as the frame lives.
    CWorkBar* bar = nullptr;
};

TEST_F(ProjectFileTest, AnEmptyProjectIsSignatureAndLabelAndOpensNamedAfterItsFile) {
    // The project has no file name yet, so saving asks for one. The extension is appended and does
    // not replace the one typed: mine.txt becomes mine.txt.kvn.
    FileDialogAnswer answer({Path(QStringLiteral("mine.txt"))});
    ASSERT_EQ(bar->SaveProject(), 1);
    EXPECT_EQ(answer.title(), QStringLiteral("Save project"));
    const QString saved = Path(QStringLiteral("mine.txt.kvn"));
    EXPECT_EQ(bar->GetProjectName(), saved) << "a name without the project extension gets it";
    EXPECT_EQ(bar->IsProjectSaved(), 1);
    // Without entries the file is just its fixed opening part of 210 bytes. The cut positions in
    // the test of unusable files count from the same number.
    EXPECT_EQ(Read(saved).size(), 210);
    EXPECT_TRUE(Output().contains(QStringLiteral("Project %1 has been saved.").arg(saved)));
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral("[%1]").arg(saved)));

    bar->ResetProjectFile();
    ASSERT_EQ(bar->OpenProject(saved), 1);
    EXPECT_EQ(RootLabel(), QStringLiteral("unnamed project"));
    EXPECT_TRUE(Outline().isEmpty());
    EXPECT_EQ(bar->GetProjectName(), saved);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ProjectFileTest, AFileThatCannotBeWrittenKeepsTheProjectUnsaved) {
    BuildProject();
    EXPECT_EQ(SaveAs(Path(QStringLiteral("missing/folder/p.kvn"))), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith(QStringLiteral("Can not save the actual project.")));
    EXPECT_EQ(bar->IsProjectSaved(), 0);

    // A disk that takes only part of the file keeps the old one whole.
    const QString path = Write(QStringLiteral("old.kvn"), QByteArray("the old project"));
    // The box of the first failed save must not be counted again below.
    boxes.clear();
    {
        // The opening part alone takes 210 bytes, so 64 are too few for any project. The block
        // ends the limit before the file is read back.
        const FileSizeLimit limit(64);
        EXPECT_EQ(SaveAs(path), 0);
    }
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(Read(path), QByteArray("the old project"));
    EXPECT_EQ(bar->IsProjectSaved(), 0);
}

TEST_F(ProjectFileTest, ASaveThatCannotBeWrittenWholeKeepsTheOldFile) {
    BuildProject();
    const QString path = Path(QStringLiteral("p.kvn"));
    ASSERT_EQ(SaveAs(path), 1);
    const QByteArray before = Read(path);
    // One more folder makes the new content longer than the old, so a limit of exactly the old
    // size must stop the save before its end.
    add(new ATreeFolder(), bar->GetProjectRoot(), QStringLiteral("More"));
    boxes.clear();
    {
        // A disk that fills up while the file is written.
        FileSizeLimit limit(before.size());
        // The project still has its name from the first save, so this writes to the same path
        // without a dialog.
        EXPECT_EQ(bar->SaveProject(), 0);
    }
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(bar->IsProjectSaved(), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith(QStringLiteral("Can not save the actual project.")));
}

TEST_F(ProjectFileTest, OnlyLoadedChildrenAreWrittenAndAReadProjectSavesTheSameBytes) {
    BuildProject();
    const QString first = Path(QStringLiteral("first.kvn"));
    ASSERT_EQ(SaveAs(first), 1);

    const QList<F::Entry> entries = entriesOf(Read(first));
    QStringList written;
    for (const F::Entry& e : entries) {
        written << QStringLiteral("%1 %2 %3").arg(e.record.level).arg(e.record.className, e.record.itemText);
        // The total counts the root as well, although the root has no entry: five entries, total
        // six.
        EXPECT_EQ(e.record.total, 6) << "root, Work, the file, db1, EMP and db2; no placeholder";
    }
    EXPECT_EQ(written, QStringList({"1 ATreeFolder Work", "2 ATreeFile a.sql", "1 ATreeTestConnection db1",
                                    "2 ATreeTestTable EMP", "1 ATreeTestConnection db2"}));
    // The empty third parameter is kept as an empty string, so the positions of the parameters do
    // not shift.
    EXPECT_EQ(entries.at(2).parameters, QStringList({"h1", "scott", ""}));

    QTreeWidgetItem* rootItem = bar->GetTreeCtrl()->topLevelItem(0);
    rootItem->setExpanded(true);
    ASSERT_EQ(bar->OpenProject(first), 1);
    EXPECT_TRUE(rootItem->isExpanded()) << "the root stays open while the old project goes";
    EXPECT_EQ(boxes.count(), 0) << "a saved project is replaced without a question";
    EXPECT_EQ(RootLabel(), QStringLiteral("Sales"));
    // EMP and db2 have their placeholders again although the file holds none: they were saved as
    // not loaded, so opening gives them back. db1 was saved as loaded and has just its real child.
    EXPECT_EQ(Outline(), QStringList({"1 Work", "2 a.sql", "1 db1", "2 EMP", "3 -", "1 db2", "2 -"}));
    EXPECT_EQ(bar->GetProjectName(), first);
    EXPECT_EQ(bar->IsProjectSaved(), 1) << "reading makes no unsaved change";
    EXPECT_EQ(bar->GetProjectLoading(), 0);
    EXPECT_EQ(bar->GetCurrentElement(), bar->GetProjectRoot());
    auto* db1 = NodeAt<ATreeTestConnection>({1});
    ASSERT_NE(db1, nullptr);
    EXPECT_EQ(db1->GetAlreadyLoaded(), 1);
    EXPECT_FALSE(db1->GetEntry()->isExpanded()) << "it was collapsed when saved";
    EXPECT_TRUE(NodeAt<ATreeFolder>({0})->GetEntry()->isExpanded());

    const QString second = Path(QStringLiteral("second.kvn"));
    ASSERT_EQ(SaveAs(second), 1);
    // Equal bytes show that opening lost nothing that a save writes, including levels, parameters
    // and the expanded and loaded states.
    EXPECT_EQ(Read(second), Read(first));
}

TEST_F(ProjectFileTest, MergingAppendsTheNodesAndLeavesTheProjectUnsavedUnderItsName) {
    const QString other = WriteEntries(QStringLiteral("other.kvn"), {entry(1, "ATreeFolder", "Other")});
    BuildProject();
    const QString mine = Path(QStringLiteral("mine.kvn"));
    ASSERT_EQ(SaveAs(mine), 1);

    // Merging is a switch on the frame that OpenProject looks at. It stays set until it is
    // cleared, so it is reset right after the call.
    frame->SetMergeProject(1);
    EXPECT_EQ(bar->OpenProject(other), 1);
    frame->SetMergeProject(0);
    EXPECT_EQ(Outline(),
              QStringList({"1 Work", "2 a.sql", "1 db1", "2 EMP", "3 -", "1 db2", "2 -", "1 Other"}));
    // The root takes the label of the merged file, while the project keeps its own file name. The
    // next save would therefore go to mine.kvn.
    EXPECT_EQ(RootLabel(), QStringLiteral("built"));
    EXPECT_EQ(bar->GetProjectName(), mine);
    EXPECT_EQ(bar->IsProjectSaved(), 0);
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral(" *]")));
}

TEST_F(ProjectFileTest, AnUnsavedProjectIsOfferedForSavingBeforeAnotherOpens) {
    const QString other = WriteEntries(QStringLiteral("other.kvn"), {entry(1, "ATreeFolder", "Other")});
    BuildProject();
    // The answer Yes leads to a save, and as the project has no file yet, the save needs the file
    // dialog.
    boxes.answer(MessageBox::IdYes);
    {
        // An answer without a path stands for a cancelled dialog. The save then fails, and
        // OpenProject has to give up with 0 before it touches the tree.
        FileDialogAnswer cancel;
        EXPECT_EQ(bar->OpenProject(other), 0);
    }
    EXPECT_EQ(Outline().constFirst(), QStringLiteral("1 Work")) << "the save did not happen: the tree stays";

    const QString mine = Path(QStringLiteral("mine.kvn"));
    ASSERT_EQ(SaveAs(mine), 1);
    add(new ATreeFolder(), bar->GetProjectRoot(), QStringLiteral("New"));
    // Adding a node is enough to mark the project as unsaved; without that the question below
    // would not be asked.
    ASSERT_EQ(bar->IsProjectSaved(), 0);

    boxes.answer(MessageBox::IdCancel);
    EXPECT_EQ(bar->OpenProject(other), 0);
    EXPECT_EQ(Outline().constLast(), QStringLiteral("1 New")) << "cancelled: the tree stays";

    boxes.answer(MessageBox::IdYes);
    EXPECT_EQ(bar->OpenProject(other), 1);
    EXPECT_TRUE(
        boxes.texts().constLast().startsWith(QStringLiteral("Project %1 has not been saved.").arg(mine)));
    EXPECT_EQ(boxes.boxes().constLast().buttons, MessageBox::Buttons::YesNoCancel);
    EXPECT_EQ(Outline(), QStringList({"1 Other"}));
    // The new folder was added last under the root, so it is the last entry of the file if Yes
    // saved the tree before it was replaced.
    EXPECT_TRUE(entriesOf(Read(mine)).constLast().record.itemText == QStringLiteral("New")) << "Yes saved it";
}

TEST_F(ProjectFileTest, AFileThatCannotBeUsedChangesNothingWhetherOpenedOrMerged) {
    BuildProject();
    const QString whole = Path(QStringLiteral("whole.kvn"));
    ASSERT_EQ(SaveAs(whole), 1);
    const QByteArray bytes = Read(whole);
    // An unsaved change that the user chose not to save before the other file is read.
    add(new ATreeFolder(), bar->GetProjectRoot(), QStringLiteral("Unsaved"));
    // Taken after the unsaved folder was added, because a failed open must keep that change too.
    const QStringList outline = Outline();
    // Start of the entry of db1: 210 bytes of opening part, 240 for Work, and 240 plus 202 for the
    // file link with its one parameter, 892 in all. Cutting 100 bytes later, at 992, leaves two
    // whole entries and a broken third.
    const qsizetype thirdEntry = 210 + 240 + (240 + 202);
    struct Case {
        const char* name;
        QByteArray bytes;
        // Text of the last message box, or null when the failure is reported in the output and the
        // question about saving stays the only box.
        const char* box;
    };
    // In "lacking" and "above-the-root" a good folder comes before the bad entry, so these cases
    // also show that nodes already read do not stay in the tree. The cut at 110 ends inside the
    // 210 bytes of the opening part.
    const Case cases[] = {
        {"cut.kvn", bytes.left(thirdEntry + 100), nullptr},
        {"cut-label.kvn", bytes.left(110), nullptr},
        {"lacking.kvn",
         ProjectFileOutput(QStringLiteral("p")).Bytes() +
             F::EncodeEntry(entry(1, "ATreeFolder", "Kept")).bytes +
             F::EncodeEntry(entry(1, "ATreeTestConnection", "db", {"only a host"})).bytes,
         nullptr},
        {"above-the-root.kvn",
         ProjectFileOutput(QStringLiteral("p")).Bytes() + F::EncodeEntry(entry(1, "ATreeFolder", "A")).bytes +
             F::EncodeEntry(entry(0, "ATreeFolder", "B")).bytes,
         nullptr},
        {"foreign.kvn", QByteArray("plain text, no project"), "File is not a valid KorvaneSQL projectfile."},
        {"missing.kvn", {}, "Could not open project. Perhaps file is not a valid KorvaneSQL projectfile."},
    };
    for (const bool merge : {false, true}) {
        frame->SetMergeProject(merge ? 1 : 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (merge ? " merged" : " opened"));
            // Empty bytes mean that no file is written, so the path leads nowhere.
            const QString path = c.bytes.isEmpty() ? Path(QString::fromUtf8(c.name))
                                                   : Write(QString::fromUtf8(c.name), c.bytes);
            boxes.clear();
            // The merge pass uses the same paths as the open pass, so a message left from the
            // first pass would satisfy the check in the second.
            frame->ClearOutput();
            // No lets the open go on without saving, so the failure comes from the file and not
            // from the question.
            boxes.answer(MessageBox::IdNo);
            EXPECT_EQ(bar->OpenProject(path), 0);
            EXPECT_EQ(Outline(), outline);
            EXPECT_EQ(RootLabel(), QStringLiteral("Sales"));
            EXPECT_EQ(bar->GetProjectName(), whole);
            EXPECT_EQ(bar->IsProjectSaved(), 0);
            EXPECT_EQ(bar->GetProjectLoading(), 0);
            const QStringList texts = boxes.texts();
            if (c.box != nullptr) {
                EXPECT_EQ(texts.constLast(), QString::fromUtf8(c.box));
            } else {
                EXPECT_EQ(boxes.count(), 1) << "only the question" << texts.join(u'\n').toStdString();
                EXPECT_TRUE(Output().contains(
                    QStringLiteral("Project %1 is not a valid KorvaneSQL project.").arg(path)));
            }
        }
    }
    frame->SetMergeProject(0);
}

TEST_F(ProjectFileTest, AFailedLoginOrAnUnknownClassLeavesOutOnlyThatSubtree) {
    const QString path =
        WriteEntries(QStringLiteral("partial.kvn"),
                     {entry(1, "ATreeTestConnection", "bad", {"h", "refused", "x"}),
                      entry(2, "ATreeTestTable", "lost"), entry(3, "ATreeTestTable", "lost too"),
                      entry(1, "ATreeNoSuchClass", "Ghost"), entry(2, "ATreeFolder", "ghost child"),
                      entry(1, "ATreeFolder", "After"), entry(2, "ATreeFolder", "Inner")});
    // Skipping goes by level: after "bad" at level 1 the entries at levels 2 and 3 are dropped,
    // and reading resumes at the next level 1. The open still counts as a success.
    EXPECT_EQ(bar->OpenProject(path), 1);
    EXPECT_EQ(Outline(), QStringList({"1 After", "2 Inner"}));
    EXPECT_TRUE(Output().contains(
        QStringLiteral(
            "Project %1: the element \"Ghost\" of the unknown class ATreeNoSuchClass has been skipped "
            "with its children.")
            .arg(path)));
    EXPECT_EQ(bar->GetProjectName(), path);
}

TEST_F(ProjectFileTest, AClearPasswordOfAnOlderFileIsReadAndSavedProtected) {
    // The entry is encoded directly, without a node that saves itself, so the password goes in as
    // given.
    const QString older =
        Write(QStringLiteral("older.kvn"),
              ProjectFileOutput(QStringLiteral("old")).Bytes() +
                  F::EncodeEntry(entry(1, "ATreeTestConnection", "db", {"h", "scott", "tiger"})).bytes);
    ASSERT_EQ(bar->OpenProject(older), 1);
    auto* db = NodeAt<ATreeTestConnection>({0});
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->m_password, QStringLiteral("tiger"));

    const QString resaved = Path(QStringLiteral("resaved.kvn"));
    ASSERT_EQ(SaveAs(resaved), 1);
    EXPECT_FALSE(Read(resaved).contains("tiger"));
    ASSERT_EQ(bar->OpenProject(resaved), 1);
    // The node is looked up again because db belongs to the tree that this second open has
    // replaced.
    EXPECT_EQ(NodeAt<ATreeTestConnection>({0})->m_password, QStringLiteral("tiger"));
}

// A connection node of a database system as its project entry shows it: it bears the system's
// class name and has nothing of its own about passwords.
class SystemRootStandIn : public ATreeElement {
public:
    explicit SystemRootStandIn(const ConnectionKind& system)
        : m_record{system.rootClassName, nullptr}, m_kind{system.rootElement, 512, 146, 47} {
        SetClassName(system.rootClassName);
    }
    // The record is a member, not one shared by the whole class, so the pointer is valid only
    // while this node lives.
    const ATreeRuntimeClass* GetRuntimeClass() const override { return &m_record; }
    using ATreeElement::Create;
    bool Create(AWorkTree* tree, ATreeElement* parent) override {
        // The item gets the title as it is at this moment, so SetTitle must have been called
        // before.
        return CreateItem(tree, *GetTitle(), m_kind, parent);
    }

private:
    ATreeRuntimeClass m_record;
    ATreeNodeKind m_kind;
};

TEST_F(ProjectFileTest, TheConnectionNodeOfEverySystemSavesItsPasswordProtected) {
    const QString password = QStringLiteral("s3cret-word");
    for (const ConnectionKind* system : ConnectionKinds::All) {
        // The system's own class, once it is part of the program, takes the index of its row.
        if (const std::unique_ptr<ATreeElement> real{AUtil().CreateObjectDynamic(system->rootClassName)}) {
            // The index decides which parameter is protected on saving; if it differed from the
            // row in the table, another value would be protected in place of the password.
            EXPECT_EQ(real->GetPasswordParameterIndex(), system->login.passwordParameter)
                << system->rootClassName;
        }
        auto* node = new SystemRootStandIn(*system);
        // Five parameters are enough only while the password index of each system is below 5,
        // since the assignment below does not extend the list.
        QStringList parameters(5, QStringLiteral("x"));
        parameters[system->login.passwordParameter] = password;
        node->InitializeClass(&parameters);
        add(node, bar->GetProjectRoot(), QString::fromLatin1(system->rootClassName));
    }
    const QString path = Path(QStringLiteral("systems.kvn"));
    ASSERT_EQ(SaveAs(path), 1);
    const QByteArray bytes = Read(path);
    EXPECT_FALSE(bytes.contains(password.toUtf8()));
    const QList<F::Entry> entries = entriesOf(bytes);
    ASSERT_EQ(entries.size(), qsizetype(ConnectionKinds::All.size()));
    for (const F::Entry& e : entries) {
        // The system is found by the class name in the entry, so the check does not depend on the
        // order of entries.
        const ConnectionKind* system = ConnectionKinds::ofRootClass(e.record.className);
        ASSERT_NE(system, nullptr) << qPrintable(e.record.className);
        const QString stored = e.parameters.value(system->login.passwordParameter);
        EXPECT_TRUE(PasswordProtection::isProtected(stored)) << system->rootClassName;
        // Turning the stored value back proves that the password itself was protected, and not
        // lost or replaced.
        EXPECT_EQ(PasswordProtection::unprotect(stored), password) << system->rootClassName;
    }
}

TEST_F(ProjectFileTest, ClonesFindTheirSourceInTheFileOrStayUnconnected) {
    // The identity links a clone to its source. The copy with identity 2 comes before its source,
    // so it can be connected only after later entries have been read. No entry is the source for
    // 77.
    const QString path = WriteEntries(QStringLiteral("clones.kvn"),
                                      {entry(1, "ATreeTestConnection", "copy", {"h", "scott", ""}, true, "2"),
                                       entry(1, "ATreeTestConnection", "db", {"h", "scott", ""}, false, "2"),
                                       entry(2, "ATreeTestTable", "orphan", {}, true, "77")});
    ASSERT_EQ(bar->OpenProject(path), 1);
    auto* copy = NodeAt<ATreeTestConnection>({0});
    auto* db = NodeAt<ATreeTestConnection>({1});
    auto* orphan = NodeAt<ATreeTestTable>({1, 0});
    ASSERT_TRUE(copy != nullptr && db != nullptr && orphan != nullptr);
    EXPECT_EQ(copy->GetConnection(), db->GetConnection()) << "the source comes later in the file";
    // The addresses are compared, not the texts: the clone points at the user name held by its
    // source and has no copy of its own.
    EXPECT_EQ(copy->GetUser(), &db->m_user);
    // The identity is padded on the left to 20 characters: 19 spaces and the 2.
    EXPECT_EQ(copy->GetProjectIndicator(), QString(19, u' ') + u'2');
    EXPECT_EQ(orphan->GetConnection(), nullptr) << "not the connection of the node it sits under";

    const QString resaved = Path(QStringLiteral("resaved.kvn"));
    ASSERT_EQ(SaveAs(resaved), 1);
    const QList<F::Entry> entries = entriesOf(Read(resaved));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].record.identity, entries[1].record.identity) << "a clone is written as its source";
    EXPECT_EQ(entries[2].record.identity, QString(20, u' ')) << "without a connection, no identity";
}

TEST_F(ProjectFileTest, AnOverlongLabelIsShortenedWithAWarningAndTheFileStaysReadable) {
    const QString longTitle = QString(120, u'x');
    add(new ATreeFolder(), bar->GetProjectRoot(), longTitle);
    const QString path = Path(QStringLiteral("long.kvn"));
    ASSERT_EQ(SaveAs(path), 1);
    // The warning quotes the full title of 120 characters, while the file keeps the first 100,
    // which is what the reopened tree shows.
    EXPECT_TRUE(Output().contains(
        QStringLiteral("The text \"%1\" is too long for the project file and has been shortened.")
            .arg(longTitle)));
    ASSERT_EQ(bar->OpenProject(path), 1);
    EXPECT_EQ(Outline(), QStringList({"1 " + QString(100, u'x')}));
}

} // namespace
