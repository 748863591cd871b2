#include "WorkTreeFixture.h"
#include "support/Screens.h"

#include <QCursor>
#include <QScrollBar>
#include <QTest>

namespace {

class WorkTreeDragTest : public WorkTreeFixture {
protected:
    void SetUp() override {
        WorkTreeFixture::SetUp();
        folder = addFolder(root(), QStringLiteral("Folder"));
        inner = addFolder(folder, QStringLiteral("Inner"));
        connection = add(root(), new SampleConnectionNode(QStringLiteral("Sales")));
        table = add(root(), new SampleObjectNode(QStringLiteral("Orders"), ATreeElement::BitDrop));
        rootItem()->setExpanded(true);
        folder->GetEntry()->setExpanded(true);
        bar->SetProjectSaved(1);
    }

    void drag(QTreeWidgetItem* item, QTreeWidgetItem* target) {
        startDrag(item, target);
        release();
    }

    ATreeFolder* folder = nullptr;
    ATreeFolder* inner = nullptr;
    SampleConnectionNode* connection = nullptr;
    SampleObjectNode* table = nullptr;
};

TEST_F(WorkTreeDragTest, ConnectionDraggedOntoAFolderIsClonedThereAndTheCloneMovesWithoutItsChildren) {
    startDrag(connection->GetEntry(), folder->GetEntry());
    EXPECT_EQ(tree()->GetDropHilightItem(), folder->GetEntry());
    grabToPng(bar.get(), QStringLiteral("worktree-drag-over-folder"));
    release();

    EXPECT_EQ(connection->GetEntry()->parent(), rootItem());
    ASSERT_EQ(childTexts(folder->GetEntry()), QStringList({"Inner", "Sales"}));
    QTreeWidgetItem* cloneItem = folder->GetEntry()->child(1);
    ATreeElement* clone = node(cloneItem);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetCloneFlag(), 1);
    EXPECT_EQ(clone->GetParentElement(), folder);
    EXPECT_EQ(tree()->currentItem(), cloneItem);
    EXPECT_NE(cloneItem->icon(0).pixmap(20).toImage(), connection->GetEntry()->icon(0).pixmap(20).toImage());
    EXPECT_EQ(bar->IsProjectSaved(), 0);
    EXPECT_EQ(tree()->GetDropHilightItem(), nullptr);

    cloneItem->setExpanded(true);
    ASSERT_EQ(childTexts(cloneItem), QStringList({"Tables", "Views"}));
    const int registered = registeredCount();
    bar->SetProjectSaved(1);

    drag(cloneItem, rootItem());
    EXPECT_EQ(childTexts(folder->GetEntry()), QStringList({"Inner"}));
    ASSERT_EQ(clone->GetEntry()->parent(), rootItem());
    EXPECT_EQ(rootItem()->indexOfChild(clone->GetEntry()), rootItem()->childCount() - 1);
    EXPECT_EQ(node(clone->GetEntry()), clone);
    EXPECT_EQ(clone->GetParentElement(), root());
    EXPECT_EQ(clone->GetParentItem(), rootItem());
    EXPECT_EQ(registeredCount(), registered - 2);
    EXPECT_EQ(bar->IsProjectSaved(), 0);

    // The moved clone loads its children again when it is next expanded.
    clone->GetEntry()->setExpanded(true);
    EXPECT_EQ(childTexts(clone->GetEntry()), QStringList({"Tables", "Views"}));
}

TEST_F(WorkTreeDragTest, ForbiddenTargetsShowNoHighlightAndTakeNothing) {
    struct Case {
        const char* what;
        QTreeWidgetItem* dragged;
        QTreeWidgetItem* target;
    };
    const Case cases[] = {
        {"own parent", connection->GetEntry(), rootItem()},
        {"itself", connection->GetEntry(), connection->GetEntry()},
        {"a node that is no folder", connection->GetEntry(), table->GetEntry()},
        {"own subtree", folder->GetEntry(), inner->GetEntry()},
    };
    const int registered = registeredCount();
    for (const Case& c : cases) {
        startDrag(c.dragged, c.target);
        EXPECT_EQ(tree()->GetDropHilightItem(), nullptr) << c.what;
        release();
        EXPECT_EQ(registeredCount(), registered) << c.what;
        EXPECT_EQ(childTexts(rootItem()), QStringList({"Folder", "Sales", "Orders"})) << c.what;
        EXPECT_EQ(childTexts(folder->GetEntry()), QStringList({"Inner"})) << c.what;
    }

    // Empty space below the last item.
    startDrag(connection->GetEntry(), table->GetEntry());
    moveMouse(QPoint(5, tree()->viewport()->height() - 5));
    release();
    EXPECT_EQ(registeredCount(), registered);
    EXPECT_EQ(bar->IsProjectSaved(), 1);
}

TEST_F(WorkTreeDragTest, RightClickWhileDraggingTogglesTheItemUnderTheMouse) {
    startDrag(connection->GetEntry(), folder->GetEntry());
    EXPECT_FALSE(bar->PrepareContextMenu(tree()->viewport()->mapToGlobal(mousePoint)));
    EXPECT_FALSE(folder->GetEntry()->isExpanded());
    release();
}

TEST_F(WorkTreeDragTest, DraggingNearTheBottomEdgeScrollsOneLinePerTick) {
    ATreeFolder* many = addFolder(root(), QStringLiteral("Many"));
    for (int row = 0; row < 40; ++row) {
        add(many, new SampleObjectNode(QStringLiteral("Object %1").arg(row), 0));
    }
    many->GetEntry()->setExpanded(true);
    QScrollBar* scroll = tree()->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([scroll] { return scroll->maximum() > 0; }));
    scroll->setValue(0);
    startDrag(connection->GetEntry(), folder->GetEntry());
    QCursor::setPos(tree()->viewport()->mapToGlobal(QPoint(20, tree()->viewport()->height() - 10)));
    ASSERT_TRUE(QTest::qWaitFor([scroll] { return scroll->value() > 0; }, 1000));
    EXPECT_EQ(scroll->value(), scroll->singleStep());
    EXPECT_TRUE(QTest::qWaitFor([scroll] { return scroll->value() == 2 * scroll->singleStep(); }, 1000));
    // The last visible item becomes the drop target; an object node takes no node.
    EXPECT_EQ(tree()->GetDropHilightItem(), nullptr);
    release();
    EXPECT_EQ(childTexts(rootItem()), QStringList({"Folder", "Sales", "Orders", "Many"}));
}

TEST_F(WorkTreeDragTest, RestingOverACollapsedFolderExpandsIt) {
    folder->GetEntry()->setExpanded(false);
    startDrag(connection->GetEntry(), folder->GetEntry());
    EXPECT_TRUE(QTest::qWaitFor([this] { return folder->GetEntry()->isExpanded(); }, 3500));
    release();
}

} // namespace
