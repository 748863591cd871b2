#include "Tree/DetachedItemDisposal.h"

#include "CountedItem.h"
#include "Tree/ARegisteredElements.h"
#include "Tree/ATreeElement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

// A node that counts its de-initialisation and its deletion, and whether any item had gone before
// it.
class CountedNode : public ATreeElement {
public:
    CountedNode(int* deleted, const int* itemsDeleted, bool* afterItems)
        : m_deleted(deleted), m_itemsDeleted(itemsDeleted), m_afterItems(afterItems) {}
    ~CountedNode() override {
        ++*m_deleted;
        *m_afterItems = *m_afterItems || *m_itemsDeleted > 0;
    }
    void deInitElement() override { ++deInitialised; }

    int deInitialised = 0;

private:
    int* m_deleted;
    const int* m_itemsDeleted;
    bool* m_afterItems;
};

// Turns the event loop until the condition holds, or for long enough to say that it never will.
template <class Done> void TurnUntil(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 30000) {
        QCoreApplication::processEvents();
    }
}

QList<QTreeWidgetItem*> MakeItems(int count, int* deleted) {
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < count; ++i) {
        items.append(new CountedItem(deleted));
    }
    return items;
}

TEST(DetachedItemDisposal, ManyItemsAreFreedOverLaterTurnsAndNoneIsLeftBehind) {
    int deleted = 0;
    ARegisteredElements elements;
    {
        DetachedItemDisposal disposal(elements);
        disposal.Dispose(MakeItems(10, &deleted));
        EXPECT_EQ(deleted, 10) << "a few items go at once";

        disposal.Dispose(MakeItems(9000, &deleted));
        EXPECT_EQ(deleted, 10) << "a large number waits for the next turns";
        QCoreApplication::processEvents();
        EXPECT_GT(deleted, 10);
        EXPECT_LT(deleted, 9010) << "one turn frees only a block";
        TurnUntil([&] { return deleted == 9010; });
        EXPECT_EQ(deleted, 9010);

        // Items still waiting when the disposal goes are deleted with it.
        disposal.Dispose(MakeItems(5000, &deleted));
    }
    EXPECT_EQ(deleted, 14010);
}

TEST(DetachedItemDisposal, RetiredNodesAreFoundByNothingAndGoOverLaterTurnsBeforeTheirItems) {
    int items = 0, nodes = 0;
    bool nodeAfterItems = false;
    ATreeElement root;
    QTreeWidgetItem rootItem;
    ARegisteredElements elements;
    elements.Register(&root, &rootItem);
    // Registers the nodes with their items and retires them, as a folder losing its children does.
    const auto retire = [&](int count, QList<QTreeWidgetItem*> nodeItems) {
        std::vector<ARegisterTree*> retired;
        for (int i = 0; i < count; ++i) {
            auto* node = new CountedNode(&nodes, &items, &nodeAfterItems);
            elements.Register(node, nodeItems.value(i));
            elements.SetCurrent(node);
            retired.push_back(elements.Retire(node));
            EXPECT_EQ(node->deInitialised, 1) << "a retired node stops its work at once";
        }
        return retired;
    };
    {
        DetachedItemDisposal disposal(elements);
        QList<QTreeWidgetItem*> nodeItems = MakeItems(3000, &items);
        const std::vector<ARegisterTree*> retired = retire(3000, nodeItems);
        ATreeElement* first = retired.front()->GetElement();
        EXPECT_EQ(elements.FindRegisteredEntry(first), nullptr);
        EXPECT_EQ(elements.FindElementByItem(nodeItems.front()), nullptr);
        EXPECT_EQ(elements.GetFirst()->GetNext(), nullptr) << "no walk through the list meets them";
        EXPECT_EQ(elements.GetCurrent(), &root);

        disposal.Dispose(nodeItems, retired);
        EXPECT_EQ(nodes + items, 0) << "six thousand objects wait for the next turns";
        // A node registered meanwhile is found as usual (the list deletes it when it goes).
        auto* late = new ATreeElement();
        QTreeWidgetItem lateItem;
        elements.Register(late, &lateItem);
        TurnUntil([&] { return items == 3000; });
        EXPECT_EQ(nodes, 3000);
        EXPECT_EQ(items, 3000);
        EXPECT_FALSE(nodeAfterItems) << "every node went before the first item";
        EXPECT_EQ(elements.FindElementByItem(&lateItem), late);

        disposal.Dispose({}, retire(2500, {}));
    }
    EXPECT_EQ(nodes, 5500) << "nodes still waiting go with the disposal";
}

TEST(DetachedItemDisposal, ATurnStopsAfterAFewMillisecondsWhateverTheNodesCost) {
    // Nodes whose deletion takes 20 microseconds each: 2000 of them, a turn's block, would hold
    // the window 40 ms.
    class SlowNode : public ATreeElement {
    public:
        explicit SlowNode(int* deleted) : m_deleted(deleted) {}
        ~SlowNode() override {
            QElapsedTimer spent;
            spent.start();
            while (spent.nsecsElapsed() < 20000) {
            }
            ++*m_deleted;
        }

    private:
        int* m_deleted;
    };
    int deleted = 0;
    ATreeElement root;
    QTreeWidgetItem rootItem;
    ARegisteredElements elements;
    elements.Register(&root, &rootItem);
    std::vector<ARegisterTree*> retired;
    for (int i = 0; i < 2500; ++i) {
        auto* node = new SlowNode(&deleted);
        elements.Register(node, nullptr);
        retired.push_back(elements.Retire(node));
    }
    DetachedItemDisposal disposal(elements);
    disposal.Dispose({}, retired);
    EXPECT_EQ(deleted, 0);
    QCoreApplication::processEvents();
    EXPECT_GT(deleted, 0);
    EXPECT_LT(deleted, 1000) << "one turn spends a few milliseconds, not a count of nodes";
    TurnUntil([&] { return deleted == 2500; });
    EXPECT_EQ(deleted, 2500);
}

} // namespace
