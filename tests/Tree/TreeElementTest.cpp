#include "Settings/OptionIds.h"
#include "Tree/ATreeItemBatch.h"
#include "Tree/ATreeLink.h"
#include "TreeTestNodes.h"
#include "platform/Strings.h"
#include "platform/gui/NodeImages.h"
#include "support/ExpandButton.h"

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>
#include <functional>
#include <utility>
#include <vector>

namespace {

using TreeElement = TreeFixture;

// A folder whose count the server gives later, as a database folder's comes from the worker.
class LateCountNode : public TestFolderNode {
public:
    void CountChildren(const std::function<void(int count)>& show) override { pending.push_back(show); }
    std::vector<std::function<void(int count)>> pending;
};

// A link shows the expand button until the linked node's count arrives, then the count, or no
// expand button when there is nothing below; a count that arrives once the link has gone is
// dropped.
TEST_F(TreeElement, ALinkShowsTheLinkedNodesCountWhenItArrives) {
    auto* linked = new LateCountNode;
    linked->SetTitle(QStringLiteral("Views"));
    add(root(), linked);
    const struct {
        int count;
        const char* label;
        int children;
    } cases[] = {{3, "Views [3]", 1}, {0, "Views", 0}, {-1, "Views", 1}};
    const auto link = [&] {
        auto* made = new ATreeLink(QString(), QStringLiteral("Views"));
        made->SetTitle(QStringLiteral("Views"));
        EXPECT_TRUE(made->Create(tree(), root(), linked));
        bar()->RegisterTreeElement(made, made->GetEntry());
        return made;
    };
    for (const auto& c : cases) {
        ATreeLink* made = link();
        EXPECT_EQ(made->GetEntry()->childCount(), 1) << "the expand button before the count";
        ASSERT_EQ(linked->pending.size(), 1u);
        const std::function<void(int)> answer = std::exchange(linked->pending, {}).front();
        answer(c.count);
        EXPECT_EQ(made->GetEntry()->text(0), QString::fromLatin1(c.label)) << c.count;
        EXPECT_EQ(made->GetEntry()->childCount(), c.children) << c.count;
    }
    ATreeLink* gone = link();
    ASSERT_EQ(linked->pending.size(), 1u);
    bar()->DeleteChildElements(gone, true, false);
    std::exchange(linked->pending, {}).front()(5);
}

TEST_F(TreeElement, CountsShowOnlyAboveZeroButAlwaysArmTheRefresh) {
    for (int count : {0, -1}) {
        TestFolderNode* node = addFolder(root(), QStringLiteral("Tables"), count);
        // An unknown count gives an expand button, a count of 0 none.
        EXPECT_EQ(node->GetDummyElement() != nullptr, count != 0) << count;
        node->addCount(count);
        EXPECT_EQ(node->GetEntry()->text(0), QStringLiteral("Tables")) << count;
        EXPECT_EQ(node->GetCountShown(), 1) << count;

        node->SetChildren(3);
        node->refreshCount(node);
        EXPECT_EQ(node->GetEntry()->text(0), QStringLiteral("Tables [3]"));
        node->SetChildren(0);
        node->refreshCount(node);
        EXPECT_EQ(node->GetEntry()->text(0), QStringLiteral("Tables"));
    }
}

TEST_F(TreeElement, ALabelWithBracketsSurvivesARefreshedCount) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("Index [a] of T"), 2);
    EXPECT_EQ(node->GetEntry()->text(0), QStringLiteral("Index [a] of T [2]"));
    node->SetChildren(5);
    node->refreshCount(node);
    EXPECT_EQ(node->GetEntry()->text(0), QStringLiteral("Index [a] of T [5]"));
    node->SetChildren(0);
    node->refreshCount(node);
    EXPECT_EQ(node->GetEntry()->text(0), QStringLiteral("Index [a] of T"));
}

TEST_F(TreeElement, HiddenCountsChangeNothing) {
    setOption(Option::ShowCount, QStringLiteral("0"));
    TestFolderNode* node = addFolder(root(), QStringLiteral("Tables"), 4);
    EXPECT_EQ(node->GetEntry()->text(0), QStringLiteral("Tables"));
    EXPECT_EQ(node->GetCountShown(), 0);
    setOption(Option::ShowCount, QStringLiteral("1"));
    node->refreshCount(node);
    EXPECT_EQ(node->GetEntry()->text(0), QStringLiteral("Tables"));
}

TEST_F(TreeElement, PlaceholderCarriesTheErrorTextAndGoesOnDemand) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("Views"), -1);
    QTreeWidgetItem* placeholder = node->GetDummyElement();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->parent(), node->GetEntry());
    EXPECT_EQ(placeholder->text(0).trimmed(), Strings::load(359));
    EXPECT_EQ(placeholder->icon(0).cacheKey(), NodeImages::table.icon(NodeImages::kPlaceholder).cacheKey());
    EXPECT_EQ(bar()->FindElementByItem(placeholder), nullptr);
    node->DeleteDummyElement();
    EXPECT_EQ(node->GetDummyElement(), nullptr);
    EXPECT_EQ(node->GetEntry()->childCount(), 0);
    node->DeleteDummyElement();
}

// Children made in a batch in place of a node's placeholder: the first takes the placeholder's
// row and shows its own label and picture; without children the row goes when the batch ends; a
// placeholder with a text of its own, or beside other children, goes at once.
TEST_F(TreeElement, ThePlaceholdersRowGoesToTheFirstChildMadeInItsPlace) {
    const QString error = QStringLiteral("no session");
    const struct {
        const char* name;
        const QString* placeholderText;
        int siblingsBefore;
        int made;
        bool rowTaken;
    } cases[] = {{"shared placeholder, three children", nullptr, 0, 3, true},
                 {"shared placeholder, one child", nullptr, 0, 1, true},
                 {"shared placeholder, no child", nullptr, 0, 0, false},
                 {"placeholder with a text of its own", &error, 0, 2, false},
                 {"placeholder beside another child", nullptr, 1, 2, false}};
    for (const auto& c : cases) {
        TestFolderNode* node = addFolder(root(), QString::fromLatin1(c.name));
        for (int sibling = 0; sibling < c.siblingsBefore; ++sibling) {
            addFolder(node, QStringLiteral("earlier %1").arg(sibling));
        }
        node->InsertDummyElement(c.placeholderText);
        QTreeWidgetItem* placeholder = node->GetDummyElement();
        ASSERT_NE(placeholder, nullptr) << c.name;
        // Marks the row itself: a new item may be made where a deleted one was.
        const QString mark = QStringLiteral("the placeholder's row");
        placeholder->setData(0, Qt::UserRole, mark);
        QList<TestFolderNode*> children;
        {
            ATreeItemBatch batch(node->GetEntry());
            node->LendDummyElement(batch);
            EXPECT_EQ(node->GetDummyElement(), nullptr) << c.name;
            for (int child = 0; child < c.made; ++child) {
                children << addFolder(node, QStringLiteral("child %1").arg(child));
            }
        }
        QTreeWidgetItem* item = node->GetEntry();
        ASSERT_EQ(item->childCount(), c.siblingsBefore + c.made) << c.name;
        for (int child = 0; child < c.made; ++child) {
            QTreeWidgetItem* row = item->child(c.siblingsBefore + child);
            EXPECT_EQ(row, children[child]->GetEntry()) << c.name << child;
            EXPECT_EQ(row->text(0), QStringLiteral("child %1").arg(child)) << c.name;
            EXPECT_EQ(row->icon(0).cacheKey(), NodeImages::table.icon(43).cacheKey()) << c.name;
            EXPECT_EQ(bar()->FindElementByItem(row), children[child]) << c.name;
        }
        if (c.made > 0) {
            EXPECT_EQ(children.first()->GetEntry()->data(0, Qt::UserRole).toString() == mark, c.rowTaken)
                << c.name;
        }
    }
}

// A node that lists nothing when it is expanded, as one whose connection has gone.
class UnlistedNode : public TestFolderNode {
public:
    UnlistedNode() : TestFolderNode(-1) {}
    void OnExpanding() override { ATreeElement::OnExpanding(); }
};

// Children made in a batch, as a listing's block makes them, show their expand button without a
// placeholder row; a count of nothing takes the button away. Expanded by the user, a child gets
// its placeholder row, which stays with its error text when nothing is listed.
TEST_F(TreeElement, ChildrenMadeInABatchShowTheirButtonWithoutARowUntilExpanded) {
    TestFolderNode* folder = addFolder(root(), QStringLiteral("Tables"));
    const struct {
        const char* name;
        int count;
        bool button;
    } cases[] = {{"unknown count", -1, true}, {"counted empty", 0, false}, {"counted", 3, true}};
    std::vector<TestFolderNode*> made;
    UnlistedNode* unlisted = nullptr;
    {
        const ATreeItemBatch batch(folder->GetEntry());
        for (const auto& c : cases) {
            made.push_back(addFolder(folder, QString::fromLatin1(c.name), c.count));
        }
        unlisted = new UnlistedNode;
        unlisted->SetTitle(QStringLiteral("unlisted"));
        add(folder, unlisted);
    }
    folder->GetEntry()->setExpanded(true);
    for (std::size_t index = 0; index < made.size(); ++index) {
        QTreeWidgetItem* item = made[index]->GetEntry();
        EXPECT_EQ(item->childCount(), 0) << cases[index].name;
        EXPECT_EQ(ShowsExpandButton(item), cases[index].button) << cases[index].name;
        EXPECT_EQ(made[index]->HasPlaceholder(), cases[index].button) << cases[index].name;
    }
    QTreeWidgetItem* counted = made[2]->GetEntry();
    counted->setExpanded(true);
    EXPECT_EQ(counted->childCount(), 3);
    EXPECT_FALSE(made[2]->HasPlaceholder());

    QTreeWidgetItem* item = unlisted->GetEntry();
    item->setExpanded(true);
    ASSERT_EQ(item->childCount(), 1);
    EXPECT_EQ(item->child(0), unlisted->GetDummyElement());
    EXPECT_EQ(item->child(0)->text(0).trimmed(), Strings::load(359));
    EXPECT_EQ(bar()->FindElementByItem(item->child(0)), nullptr);
    unlisted->DeleteDummyElement();
    EXPECT_FALSE(ShowsExpandButton(item));

    made[0]->DeleteDummyElement();
    EXPECT_FALSE(ShowsExpandButton(made[0]->GetEntry())) << "the button goes with the placeholder";
}

// A node's item answers the shared icon of its image, through a picture with the clone overlay
// and back; the view hears of each change, and of none when the picture stays.
TEST_F(TreeElement, ANodesItemShowsItsImageThroughOverlaysAndBack) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("Views"));
    QTreeWidgetItem* item = node->GetEntry();
    EXPECT_EQ(item->icon(0).cacheKey(), NodeImages::table.icon(43).cacheKey());
    const QImage plain = NodeImages::table.icon(44).pixmap(20).toImage();
    const struct {
        int image;
        bool overlay;
        bool shared; // the image table's own icon
        int changes;
    } steps[] = {{44, false, true, 1}, {44, false, true, 0}, {44, true, false, 1}, {43, false, true, 1}};
    for (const auto& step : steps) {
        QSignalSpy changed(tree()->model(), &QAbstractItemModel::dataChanged);
        tree()->SetItemImage(item, step.image, step.overlay);
        EXPECT_EQ(changed.count(), step.changes) << step.image << step.overlay;
        EXPECT_EQ(item->icon(0).cacheKey() == NodeImages::table.icon(step.image).cacheKey(), step.shared)
            << step.image << step.overlay;
        EXPECT_EQ(item->icon(0).pixmap(20).toImage() == plain, step.image == 44 && !step.overlay)
            << step.image << step.overlay;
    }
}

TEST_F(TreeElement, IdentitySettersTrimOnlySchemaAndObject) {
    TestFolderNode node;
    node.SetSchema(QStringLiteral("SCOTT  "));
    node.SetObject(QStringLiteral("EMP "));
    node.SetTitle(QStringLiteral("Title "));
    node.SetObjectSchema(QStringLiteral("OTHER "));
    EXPECT_EQ(*node.GetSchema(), QStringLiteral("SCOTT"));
    EXPECT_EQ(*node.GetObjectA(), QStringLiteral("EMP"));
    EXPECT_EQ(*node.GetTitle(), QStringLiteral("Title "));
    EXPECT_EQ(*node.GetObjectSchema(), QStringLiteral("OTHER "));
}

TEST_F(TreeElement, ChildrenInheritConnectionLoginAndCloneState) {
    TestFolderNode* plain = addFolder(root(), QStringLiteral("plain"));
    EXPECT_EQ(plain->GetConnection(), nullptr);
    EXPECT_EQ(plain->GetUser(), nullptr);

    auto* connection = add(root(), new TestConnectionNode());
    TestFolderNode* below = addFolder(connection, QStringLiteral("Tables"));
    EXPECT_EQ(below->GetConnection(), connection->GetConnection());
    EXPECT_EQ(below->GetUser(), connection->GetUser());
    EXPECT_EQ(*below->GetDatabase(), QStringLiteral("test"));
    EXPECT_EQ(below->GetCloneFlag(), 0);

    ATreeElement* clone = connection->Clone(root(), connection->GetConnection());
    bar()->RegisterTreeElement(clone, clone->GetEntry());
    TestFolderNode* belowClone = addFolder(clone, QStringLiteral("Tables"));
    EXPECT_EQ(belowClone->GetCloneFlag(), 1);
    EXPECT_EQ(belowClone->GetConnection(), connection->GetConnection());
}

TEST_F(TreeElement, ItemStylesGoIntoTheAttributeMap) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("View"));
    node->SetUnsaved(1);
    QFont font;
    ASSERT_TRUE(tree()->GetItemFont(node->GetEntry(), font));
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(node->GetEntry()->font(0).italic());
    EXPECT_FALSE(tree()->GetItemColor(node->GetEntry()).isValid());

    node->SetValid(0);
    EXPECT_EQ(tree()->GetItemColor(node->GetEntry()), QColor(255, 0, 0));
    node->SetValid(1);
    EXPECT_EQ(tree()->GetItemColor(node->GetEntry()), QColor(0, 0, 0));
    ASSERT_TRUE(tree()->GetItemFont(node->GetEntry(), font));
    EXPECT_TRUE(font.italic());
}

TEST_F(TreeElement, FocusLeavesOnlyTheConnectCommandsOn) {
    frame->SetRefresh(true);
    frame->SetEditText(true);
    frame->SetWorkbench(true);
    TestFolderNode* node = addFolder(root(), QStringLiteral("node"));
    node->OnSetFocus();
    EXPECT_FALSE(flag(ToolFlag::Refresh));
    EXPECT_FALSE(flag(ToolFlag::EditText));
    EXPECT_TRUE(flag(ToolFlag::Workbench));
    EXPECT_TRUE(flag(ToolFlag::ConnectionFolder));
    EXPECT_TRUE(flag(ToolFlag::MSSQLServerConnect));
}

TEST_F(TreeElement, ADoubleClickDoesNotToggleTheExpansion) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("Tables"), 2);
    node->OnDblclk();
    ASSERT_EQ(node->GetExpandBlocked(), 1);
    node->GetEntry()->setExpanded(true);
    EXPECT_FALSE(node->GetEntry()->isExpanded());
    EXPECT_EQ(node->GetExpandBlocked(), 0);
    EXPECT_EQ(node->GetAlreadyLoaded(), 0);

    // The next expansion loads the children.
    node->GetEntry()->setExpanded(true);
    EXPECT_TRUE(node->GetEntry()->isExpanded());
    EXPECT_EQ(node->GetAlreadyLoaded(), 1);
    EXPECT_EQ(node->GetEntry()->childCount(), 2);

    // Double-clicking an item that cannot toggle leaves no block behind for a later expansion.
    TestFolderNode* empty = addFolder(root(), QStringLiteral("Empty"));
    frame->show();
    const QPoint centre = tree()->visualItemRect(empty->GetEntry()).center();
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(empty->GetExpandBlocked(), 0);
    addFolder(empty, QStringLiteral("child"));
    empty->GetEntry()->setExpanded(true);
    EXPECT_TRUE(empty->GetEntry()->isExpanded());
}

} // namespace
