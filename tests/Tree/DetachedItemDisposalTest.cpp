#include "Tree/DetachedItemDisposal.h"

#include "Tree/ATreeElement.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

// An item that counts its own deletion.
class CountedItem : public QTreeWidgetItem {
public:
    explicit CountedItem(int* deleted) : m_deleted(deleted) {}
    ~CountedItem() override { ++*m_deleted; }

private:
    int* m_deleted;
};

// A node that counts its own deletion and whether any item had gone before it.
class CountedNode : public ATreeElement {
public:
    CountedNode(int* deleted, const int* itemsDeleted, bool* afterItems)
        : m_deleted(deleted), m_itemsDeleted(itemsDeleted), m_afterItems(afterItems) {}
    ~CountedNode() override {
        ++*m_deleted;
        *m_afterItems = *m_afterItems || *m_itemsDeleted > 0;
    }

private:
    int* m_deleted;
    const int* m_itemsDeleted;
    bool* m_afterItems;
};

QList<QTreeWidgetItem*> MakeItems(int count, int* deleted) {
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < count; ++i) {
        items.append(new CountedItem(deleted));
    }
    return items;
}

TEST(DetachedItemDisposal, ManyItemsAreFreedOverLaterTurnsAndNoneIsLeftBehind) {
    int deleted = 0;
    {
        DetachedItemDisposal disposal;
        disposal.Dispose(MakeItems(10, &deleted));
        EXPECT_EQ(deleted, 10) << "a few items go at once";

        disposal.Dispose(MakeItems(9000, &deleted));
        EXPECT_EQ(deleted, 10) << "a large number waits for the next turns";
        QCoreApplication::processEvents();
        EXPECT_GT(deleted, 10);
        EXPECT_LT(deleted, 9010) << "one turn frees only a block";
        for (int turn = 0; turn < 10 && deleted < 9010; ++turn) {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(deleted, 9010);

        // Items still waiting when the disposal goes are deleted with it.
        disposal.Dispose(MakeItems(5000, &deleted));
    }
    EXPECT_EQ(deleted, 14010);
}

TEST(DetachedItemDisposal, NodesGoOverLaterTurnsBeforeTheirItems) {
    int items = 0, nodes = 0;
    bool nodeAfterItems = false;
    {
        DetachedItemDisposal disposal;
        std::vector<ATreeElement*> withdrawn;
        for (int i = 0; i < 3000; ++i) {
            withdrawn.push_back(new CountedNode(&nodes, &items, &nodeAfterItems));
        }
        disposal.Dispose(MakeItems(3000, &items), withdrawn);
        EXPECT_EQ(nodes + items, 0) << "six thousand objects wait for the next turns";
        for (int turn = 0; turn < 10 && items < 3000; ++turn) {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(nodes, 3000);
        EXPECT_EQ(items, 3000);
        EXPECT_FALSE(nodeAfterItems) << "every node went before the first item";

        withdrawn.clear();
        for (int i = 0; i < 2500; ++i) {
            withdrawn.push_back(new CountedNode(&nodes, &items, &nodeAfterItems));
        }
        disposal.Dispose({}, withdrawn);
    }
    EXPECT_EQ(nodes, 5500) << "nodes still waiting go with the disposal";
}

} // namespace
