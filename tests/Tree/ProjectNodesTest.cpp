/*
 * Checks how the nodes of a project tree behave on their own: lookup by class name, labels, icons,
 * tool flags, help topics, context menus and cloning. Nodes are mostly inserted through the work
 * bar, which places them under the current element, and are then asked directly or through their
 * tree item. The current element is shared state that the tests rely on: inserting a file leaves
 * it alone, while inserting a folder moves it to the new folder. Calls such as OnSetFocus,
 * OnRClick and OnDblclk are made by hand in place of user input.
 */
#include "AMenu/AMenu.h"
#include "DBUtilities/AUtil.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ATreeProject.h"
#include "Tree/CObjRegistry.h"
#include "TreeTestNodes.h"
#include "platform/Strings.h"
#include "platform/gui/ContextHelp.h"
#include "platform/gui/NodeImages.h"

#include <QAction>
#include <memory>

namespace {

// Adds to the tree fixture a way to get hold of a file node, because the work bar's insert command
// is called here for its effect on the tree alone.
class ProjectNodes : public TreeFixture {
protected:
    // A file link under the current element, as the add-files command makes it.
    ATreeFile* insertFile(const QString& path) {
        // The parent is fetched before the insertion, and the new node is taken to be its last
        // child. The result is null if that item belongs to no file node.
        ATreeElement* parent = bar()->GetSelectedElement();
        bar()->InsertNewFile(path);
        QTreeWidgetItem* item = parent->GetEntry()->child(parent->GetEntry()->childCount() - 1);
        return dynamic_cast<ATreeFile*>(bar()->FindElementByItem(item));
    }
};

// The commands are listed in menu order, so comparisons check the order as well as the content.
// Separators carry no command and are left out.
QList<int> commandsOf(const AMenu& menu) {
    QList<int> commands;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            commands << action->data().toInt();
        }
    }
    return commands;
}

TEST_F(ProjectNodes, ClassNamesAreLookedUpExactly) {
    const ATreeRuntimeClass* record = nullptr;
    ASSERT_TRUE(CObjRegistry::GetRuntimeClass(QStringLiteral("ATreeFile"), record));
    EXPECT_EQ(record, ATreeFile::RuntimeClass());
    for (const char* name : {"atreefile", "ATreeFile ", "ATreeElement", ""}) {
        // Starts out as a valid record, so the check after the call shows that a failed lookup
        // does not write to its output argument.
        const ATreeRuntimeClass* untouched = record;
        EXPECT_FALSE(CObjRegistry::GetRuntimeClass(QString::fromLatin1(name), untouched)) << name;
        EXPECT_EQ(untouched, record) << name;
        EXPECT_EQ(AUtil().CreateObjectDynamic(name), nullptr) << name;
    }
    // The cast passes a null of type const char*, which gives no object, just like an unknown
    // name.
    EXPECT_EQ(AUtil().CreateObjectDynamic(static_cast<const char*>(nullptr)), nullptr);

    // These objects never join a tree, so the test owns them and has to delete them.
    std::unique_ptr<ATreeElement> folder(AUtil().CreateObjectDynamic("ATreeFolder"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetType(), ATreeElement::TypeFolder);
    EXPECT_EQ(folder->GetAlreadyLoaded(), 1);
    EXPECT_EQ(folder->GetClassName(), QStringLiteral("ATreeFolder"));
    for (const char* name : {"ATreeProject", "ATreeLink", "ATreeMySqlRoot"}) {
        std::unique_ptr<ATreeElement> node(AUtil().CreateObjectDynamic(name));
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->GetClassName(), QString::fromLatin1(name));
    }
}

TEST_F(ProjectNodes, FileKindFollowsTheExtension) {
    struct Case {
        const char* path;
        const char* label;
        const char* extension;
        int kind;
        int image;
    };
    // The extension is reported in upper case and the kind follows from an exact match: JPG is a
    // picture, but JPEG counts as other. A name without a dot has an empty extension.
    const Case cases[] = {
        {"/data/photo.JPG", "photo.JPG", "JPG", ATreeFile::KindPicture, NodeImages::kImageFile},
        {"/data/photo.jpeg", "photo.jpeg", "JPEG", ATreeFile::KindOther, NodeImages::kFile},
        {"/music/song.mp3", "song.mp3", "MP3", ATreeFile::KindMusic, NodeImages::kAudioFile},
        {"/data/README", "README", "", ATreeFile::KindOther, NodeImages::kFile},
        {"notes.sql", "notes.sql", "SQL", ATreeFile::KindOther, NodeImages::kFile},
    };
    for (const Case& c : cases) {
        ATreeFile* file = insertFile(QString::fromLatin1(c.path));
        // The file joins the current element, which stays current.
        EXPECT_EQ(bar()->GetCurrentElement(), root());
        EXPECT_EQ(tree()->currentItem(), root()->GetEntry());
        ASSERT_NE(file, nullptr) << c.path;
        EXPECT_EQ(file->GetPath(), QString::fromLatin1(c.path));
        EXPECT_EQ(file->GetEntry()->text(0), QString::fromLatin1(c.label));
        EXPECT_EQ(file->GetExtension(), QString::fromLatin1(c.extension)) << c.path;
        EXPECT_EQ(file->GetFileKind(), c.kind) << c.path;
        EXPECT_EQ(file->GetTheIconNo(), c.image) << c.path;
        EXPECT_EQ(file->GetType(), ATreeElement::TypeFile);
        EXPECT_TRUE(file->TestBitMask(ATreeElement::BitRemoveFile));
    }
}

TEST_F(ProjectNodes, FileFocusOffersItsTools) {
    ATreeFile* music = insertFile(QStringLiteral("/music/song.mp3"));
    // The focus handler is called directly, because inserting a file does not make it the current
    // element.
    music->OnSetFocus();
    EXPECT_TRUE(flag(ToolFlag::MP3Play));
    EXPECT_FALSE(flag(ToolFlag::ImageViewer));
    EXPECT_TRUE(flag(ToolFlag::RemoveFile));
    EXPECT_FALSE(flag(ToolFlag::EditText));

    ATreeFolder* folder = bar()->InsertNewFolder(nullptr);
    // The tool flags are shared by all nodes, so the focus on a folder also has to take back what
    // the music file had switched on.
    folder->OnSetFocus();
    EXPECT_TRUE(flag(ToolFlag::EditText));
    EXPECT_FALSE(flag(ToolFlag::MP3Play));
}

TEST_F(ProjectNodes, ContextHelpAsksForTheTopicOfTheElementType) {
    QList<int> topics;
    // The handler refers to a local list and outlives this statement, so it must be removed before
    // the test ends.
    ContextHelp::SetHandler([&topics](int topic) { topics << topic; });
    bar()->InsertNewFolder(nullptr)->ShowContextHelp();
    bar()->GetProjectRoot()->ShowContextHelp();
    ContextHelp::SetHandler({});
    EXPECT_EQ(topics, (QList<int>{10002, 10001}));
}

TEST_F(ProjectNodes, FolderLabelsComeFromTheirTitle) {
    // Without a path the folder gets its default label from the string table, and the title
    // matches the label.
    ATreeFolder* unnamed = bar()->InsertNewFolder(nullptr);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->GetEntry()->text(0), Strings::load(362));
    EXPECT_EQ(*unnamed->GetTitle(), Strings::load(362));

    const QString path = QStringLiteral("/home/user/scripts");
    ATreeFolder* dropped = bar()->InsertNewFolder(&path);
    // The label is just the last part of the path, while the full text keeps the whole path.
    EXPECT_EQ(dropped->GetEntry()->text(0), QStringLiteral("scripts"));
    EXPECT_EQ(dropped->GetFullText(), path);
    // A new folder goes under the current element and becomes current itself.
    EXPECT_EQ(dropped->GetParentElement(), unnamed);
    EXPECT_EQ(bar()->GetCurrentElement(), dropped);
}

TEST_F(ProjectNodes, AFileCloneKeepsThePathButOffersNoRemoval) {
    ATreeFile* file = insertFile(QStringLiteral("/data/photo.jpg"));
    ATreeFolder* folder = bar()->InsertNewFolder(nullptr);
    // The item text now differs from the file name in the path, which shows that the clone takes
    // its label from the item and its path from the node.
    file->GetEntry()->setText(0, QStringLiteral("renamed.jpg"));
    ATreeElement* clone = file->Clone(folder, nullptr);
    ASSERT_NE(clone, nullptr);
    // The test registers the clone itself, as it is made here by a direct call and not by a work
    // bar command.
    bar()->RegisterTreeElement(clone, clone->GetEntry());
    EXPECT_EQ(clone->GetCloneFlag(), 1);
    EXPECT_EQ(static_cast<ATreeFile*>(clone)->GetPath(), QStringLiteral("/data/photo.jpg"));
    EXPECT_EQ(clone->GetEntry()->text(0), QStringLiteral("renamed.jpg"));
    EXPECT_NE(clone->GetEntry()->icon(0).cacheKey(), file->GetEntry()->icon(0).cacheKey());

    // The work bar's handler runs before the element's own each time, and the menu is read after
    // both.
    bar()->OnRClick();
    clone->OnRClick();
    const QList<int> cloneMenu = commandsOf(*bar()->GetMenu());
    // The two menus differ in the third command alone: 1143 for the clone, 32925 for the original
    // file.
    EXPECT_EQ(cloneMenu, QList<int>({32828, 32833, 1143, 32924}));
    bar()->OnRClick();
    file->OnRClick();
    EXPECT_EQ(commandsOf(*bar()->GetMenu()), QList<int>({32828, 32833, 32925, 32924}));
}

TEST_F(ProjectNodes, TheRootStaysTopLevelAndIsNotCloned) {
    ATreeProject* projectRoot = bar()->GetProjectRoot();
    EXPECT_EQ(projectRoot->GetEntry(), tree()->topLevelItem(0));
    EXPECT_EQ(projectRoot->GetEntry()->text(0), Strings::load(381));
    EXPECT_EQ(projectRoot->GetTheIconNo(), NodeImages::kProjectRoot);
    // The root answers a clone request with null, so code that clones nodes must be ready for no
    // result.
    EXPECT_EQ(projectRoot->Clone(root(), nullptr), nullptr);
    // Creating the root left the project saved.
    EXPECT_EQ(bar()->IsProjectSaved(), 1);
}

} // namespace

namespace {

TEST_F(ProjectNodes, AMissingFileOnlyReportsItselfOnADoubleClick) {
    ATreeFile* file = insertFile(QStringLiteral("/nonexistent/gone.sql"));
    // Inserting a link does not check that the file exists; the first message appears on the
    // double click, and expanding is not left blocked afterwards.
    file->OnDblclk();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().at(0).text, Strings::load(5020));
    EXPECT_EQ(file->GetExpandBlocked(), 0);
}

} // namespace
