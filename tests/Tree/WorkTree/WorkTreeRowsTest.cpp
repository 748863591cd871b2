#include "WorkTreeFixture.h"

#include <QApplication>

namespace {

using WorkTreeRowsTest = WorkTreeFixture;

// Every row is as high as the others while the items keep the tree's font (an unsaved node's
// italic one included); an item given a higher font gets a row that fits it.
TEST_F(WorkTreeRowsTest, RowsFitTheirItemsFont) {
    QList<QTreeWidgetItem*> items;
    for (const char* title : {"A", "B", "C"}) {
        items << add(root(), new SampleObjectNode(QString::fromLatin1(title), 0))->GetEntry();
    }
    rootItem()->setExpanded(true);
    node(items[1])->SetUnsaved(1);
    QApplication::processEvents();
    const int height = tree()->visualItemRect(items[0]).height();
    EXPECT_GT(height, 0);
    for (QTreeWidgetItem* item : items) {
        EXPECT_EQ(tree()->visualItemRect(item).height(), height) << item->text(0).toStdString();
    }

    QFont large = tree()->font();
    large.setPointSize(large.pointSize() * 3);
    tree()->SetItemFont(items[2], large);
    QApplication::processEvents();
    EXPECT_GE(tree()->visualItemRect(items[2]).height(), QFontMetrics(large).height());
    EXPECT_EQ(tree()->visualItemRect(items[0]).height(), height);
}

} // namespace
