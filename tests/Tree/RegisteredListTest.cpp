#include "TreeTestNodes.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

namespace {

using RegisteredList = TreeFixture;

TEST_F(RegisteredList, UnregisteringRelinksTheNeighboursAndResetsTheCurrentElement) {
    TestFolderNode* a = addFolder(root(), QStringLiteral("A"));
    TestFolderNode* b = addFolder(root(), QStringLiteral("B"));
    TestFolderNode* c = addFolder(root(), QStringLiteral("C"));
    ARegisterTree* entryA = bar()->FindRegisteredEntry(a);
    ARegisterTree* entryC = bar()->FindRegisteredEntry(c);

    QTreeWidgetItem* itemB = b->GetEntry();
    bar()->UnregisterTreeElement(b);
    tree()->DeleteElementItem(itemB);
    EXPECT_EQ(entryA->GetNext(), entryC);
    EXPECT_EQ(entryC->GetPrevious(), entryA);

    tree()->SelectElementItem(a->GetEntry());
    ASSERT_EQ(bar()->GetSelectedElement(), a);
    QTreeWidgetItem* itemA = a->GetEntry();
    bar()->UnregisterTreeElement(a);
    // The deleted node is not left behind as the current element.
    EXPECT_EQ(bar()->GetCurrentElement(), root());
    EXPECT_EQ(bar()->GetFirstElement()->GetNext(), entryC);
    EXPECT_EQ(entryC->GetPrevious(), bar()->GetFirstElement());
    tree()->DeleteElementItem(itemA);
    EXPECT_NE(bar()->FindRegisteredEntry(bar()->GetSelectedElement()), nullptr);
}

TEST_F(RegisteredList, DeletingChildrenOfANeverExpandedNodeKeepsItsPlaceholder) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("Schema"), 3);
    const int before = registeredCount();
    bar()->DeleteChildElements(node, false, false);
    EXPECT_EQ(registeredCount(), before);
    EXPECT_NE(node->GetDummyElement(), nullptr);
    EXPECT_EQ(node->GetEntry()->childCount(), 1);
}

TEST_F(RegisteredList, RefreshRemovesTheLoadedSubtreeAndReloads) {
    TestFolderNode* folder = addFolder(root(), QStringLiteral("Schema"), 2);
    folder->GetEntry()->setExpanded(true);
    ASSERT_EQ(folder->GetEntry()->childCount(), 2);
    auto* child = static_cast<TestFolderNode*>(bar()->FindElementByItem(folder->GetEntry()->child(0)));
    child->SetChildren(2);
    child->SetAlreadyLoaded(0);
    child->OnExpanding();
    ASSERT_EQ(registeredCount(), 6);

    folder->SetChildren(1);
    folder->RefreshNode();
    EXPECT_NE(bar()->FindRegisteredEntry(folder), nullptr);
    EXPECT_EQ(folder->GetAlreadyLoaded(), 1);
    EXPECT_EQ(folder->GetEntry()->childCount(), 1);
    EXPECT_EQ(registeredCount(), 3);
    EXPECT_EQ(bar()->GetCurrentElement(), folder);
    EXPECT_EQ(tree()->currentItem(), folder->GetEntry());
}

TEST_F(RegisteredList, AFolderLosingThousandsOfChildrenLeavesNoneReachableAndFreesThemLater) {
    const int outside = TestFolderNode::alive;
    TestFolderNode* folder = addFolder(root(), QStringLiteral("Tables"), 3000);
    folder->GetEntry()->setExpanded(true);
    folder->OnExpanding();
    ASSERT_EQ(folder->GetEntry()->childCount(), 3000);
    ATreeElement* oldChild = bar()->FindElementByItem(folder->GetEntry()->child(1234));
    ASSERT_NE(oldChild, nullptr);
    bar()->SelectAndMakeCurrent(oldChild->GetEntry());
    const int alive = outside + 1 + 3000;

    folder->SetChildren(2500);
    folder->RefreshNode();
    // In the refresh's own turn the old children are gone from every lookup and walk, though
    // their nodes are deleted only on later turns.
    EXPECT_EQ(bar()->FindRegisteredEntry(oldChild), nullptr);
    EXPECT_EQ(registeredCount(), 2 + 2500);
    EXPECT_EQ(folder->GetEntry()->childCount(), 2500);
    EXPECT_EQ(bar()->GetCurrentElement(), folder);
    EXPECT_GT(TestFolderNode::alive, alive - 3000 + 2500) << "the old nodes wait for the next turns";

    // A refresh while the old children still wait to be freed.
    folder->SetChildren(10);
    folder->RefreshNode();
    EXPECT_EQ(registeredCount(), 2 + 10);
    EXPECT_EQ(folder->GetEntry()->child(9)->text(0), QStringLiteral("child 9"));
    for (int turn = 0; turn < 100 && TestFolderNode::alive > alive - 3000 + 10; ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(TestFolderNode::alive, alive - 3000 + 10);

    // The program closing while thousands still wait frees them all.
    folder->SetChildren(3000);
    folder->RefreshNode();
    folder->RefreshNode();
    ASSERT_GE(TestFolderNode::alive, outside + 1 + 3000 + 3000) << "thousands wait to be freed";
    frame.reset();
    EXPECT_EQ(TestFolderNode::alive, outside);
}

// Children registered between the children of another folder, and one moved to another item,
// are told apart from their neighbours in the registration order: a folder losing its children
// takes exactly its own.
TEST_F(RegisteredList, AFolderLosingChildrenRegisteredBetweenOthersTakesOnlyItsOwn) {
    TestFolderNode* mine = addFolder(root(), QStringLiteral("Mine"));
    TestFolderNode* others = addFolder(root(), QStringLiteral("Others"));
    QList<ATreeElement*> mineChildren;
    QList<ATreeElement*> othersChildren;
    for (int child = 0; child < 6; ++child) {
        mineChildren << addFolder(mine, QStringLiteral("mine %1").arg(child));
        othersChildren << addFolder(others, QStringLiteral("other %1").arg(child));
    }
    // The third of mine moved to a new item in its place, after every other registration.
    QTreeWidgetItem* oldItem = mineChildren[2]->GetEntry();
    auto* newItem = new QTreeWidgetItem({QStringLiteral("mine 2 moved")});
    mine->GetEntry()->insertChild(mine->GetEntry()->indexOfChild(oldItem), newItem);
    mineChildren[2]->SetEntry(newItem);
    tree()->DeleteElementItem(oldItem);
    mine->SetAlreadyLoaded(1);
    others->SetAlreadyLoaded(1);
    const int registered = registeredCount();

    bar()->DeleteChildElements(mine, false, false);

    EXPECT_EQ(mine->GetEntry()->childCount(), 0);
    EXPECT_EQ(registeredCount(), registered - 6);
    for (ATreeElement* child : mineChildren) {
        EXPECT_EQ(bar()->FindRegisteredEntry(child), nullptr);
    }
    for (int child = 0; child < 6; ++child) {
        EXPECT_EQ(bar()->FindElementByItem(others->GetEntry()->child(child)), othersChildren[child]) << child;
        EXPECT_NE(bar()->FindRegisteredEntry(othersChildren[child]), nullptr) << child;
    }
}

TEST_F(RegisteredList, AConnectionClosedWhileItsFoldersOldChildrenWaitTakesNoneOfThemAgain) {
    const int outside = TestFolderNode::alive;
    auto* connection = add(root(), new TestConnectionNode());
    TestFolderNode* folder = addFolder(connection, QStringLiteral("Tables"), 3000);
    folder->OnExpanding();
    connection->SetAlreadyLoaded(1);
    folder->SetChildren(0);
    folder->RefreshNode();
    ASSERT_GT(TestFolderNode::alive, outside + 1) << "the old children wait to be freed";

    bar()->DeleteChildElements(connection, true, false);
    EXPECT_EQ(registeredCount(), 1);
    EXPECT_EQ(root()->GetEntry()->childCount(), 0);
    for (int turn = 0; turn < 100 && TestFolderNode::alive > outside; ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(TestFolderNode::alive, outside);
}

TEST_F(RegisteredList, APlaceholderSelectedLeavesTheCurrentElementWithoutAClick) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("Views"), -1);
    tree()->SelectElementItem(node->GetEntry());
    ASSERT_EQ(bar()->GetSelectedElement(), node);
    const int clicks = node->clicks;
    tree()->SelectElementItem(node->GetDummyElement());
    EXPECT_EQ(bar()->GetSelectedElement(), node);
    EXPECT_EQ(node->clicks, clicks);
}

TEST_F(RegisteredList, LookupsFindTheFirstMatch) {
    auto* connection = add(root(), new TestConnectionNode());
    TestFolderNode* first = addFolder(connection, QStringLiteral("first"));
    addFolder(connection, QStringLiteral("second"));
    EXPECT_EQ(bar()->FindTreeElement(connection->GetConnection(), 101), first);
    EXPECT_EQ(bar()->FindTreeElement(connection->GetConnection(), 300), connection);
    EXPECT_EQ(bar()->FindElementByItem(first->GetEntry()), first);
    EXPECT_EQ(bar()->FindElementByItem(nullptr), nullptr);
}

TEST_F(RegisteredList, LookupsFollowANodeToItsNewItemAndForgetRemovedNodes) {
    TestFolderNode* a = addFolder(root(), QStringLiteral("A"));
    TestFolderNode* b = addFolder(root(), QStringLiteral("B"));
    QTreeWidgetItem* oldItem = a->GetEntry();
    // A node moved to another item (as a drag does) is found there and no longer at the old one.
    auto* newItem = new QTreeWidgetItem(root()->GetEntry(), {QStringLiteral("A moved")});
    a->SetEntry(newItem);
    EXPECT_EQ(bar()->FindElementByItem(newItem), a);
    EXPECT_EQ(bar()->FindElementByItem(oldItem), nullptr);
    EXPECT_EQ(bar()->FindRegisteredEntry(a)->GetItem(), newItem);
    tree()->DeleteElementItem(oldItem);

    QTreeWidgetItem* itemB = b->GetEntry();
    bar()->UnregisterTreeElement(b);
    EXPECT_EQ(bar()->FindElementByItem(itemB), nullptr);
    tree()->DeleteElementItem(itemB);

    bar()->DestroyRegisteredElements();
    EXPECT_EQ(bar()->FindElementByItem(newItem), nullptr);
    EXPECT_EQ(bar()->FindRegisteredEntry(a), nullptr);
    EXPECT_EQ(bar()->FindElementByItem(root()->GetEntry()), root());
    tree()->clear();
}

TEST_F(RegisteredList, DestroyingAllLeavesTheRootAlone) {
    const int alive = TestConnectionNode::alive;
    auto* connection = add(root(), new TestConnectionNode());
    addFolder(connection, QStringLiteral("Tables"));
    bar()->DestroyRegisteredElements();
    EXPECT_EQ(registeredCount(), 1);
    EXPECT_EQ(bar()->GetFirstElement()->GetNext(), nullptr);
    EXPECT_EQ(bar()->GetCurrentElement(), root());
    EXPECT_EQ(TestConnectionNode::alive, alive);
    // The items are left to whoever empties the tree.
    tree()->clear();
}

TEST_F(RegisteredList, RemovingAConnectionNodeTakesItsClonesWithIt) {
    TestFolderNode* folder = addFolder(root(), QStringLiteral("Folder"));
    auto* connection = add(root(), new TestConnectionNode());
    addFolder(connection, QStringLiteral("Tables"));
    ATreeElement* clone = connection->Clone(folder, connection->GetConnection());
    bar()->RegisterTreeElement(clone, clone->GetEntry());
    TestFolderNode* belowClone = addFolder(clone, QStringLiteral("Tables"));
    clone->SetAlreadyLoaded(1);
    connection->SetAlreadyLoaded(1);
    ASSERT_EQ(folder->GetEntry()->childCount(), 1);

    bar()->DeleteChildElements(connection, true, false);
    EXPECT_EQ(folder->GetEntry()->childCount(), 0);
    EXPECT_EQ(bar()->FindRegisteredEntry(clone), nullptr);
    EXPECT_EQ(bar()->FindRegisteredEntry(belowClone), nullptr);
    EXPECT_EQ(registeredCount(), 2);
    EXPECT_EQ(root()->GetEntry()->childCount(), 1);
}

} // namespace
