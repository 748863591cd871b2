#include "Tree/DetachedItemDisposal.h"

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

} // namespace
