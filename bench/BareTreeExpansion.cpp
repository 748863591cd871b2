#include "BareTreeExpansion.h"

#include "TreeBenchTiming.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWindow>

namespace {

// A plain item with the text and the picture of the row.
QTreeWidgetItem* CopyOf(const QTreeWidgetItem& row) {
    auto* item = new QTreeWidgetItem({row.text(0)});
    item->setData(0, Qt::DecorationRole, row.data(0, Qt::DecorationRole));
    return item;
}

} // namespace

double BareTreeExpansionMs(const QTreeWidget& shaped, const QTreeWidgetItem& expanded, int runs) {
    const QTreeWidgetItem& parent = *expanded.parent();
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.setIconSize(shaped.iconSize());
    tree.setUniformRowHeights(shaped.uniformRowHeights());
    tree.resize(shaped.size());
    QTreeWidgetItem* folder = CopyOf(parent);
    tree.addTopLevelItem(folder);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(parent.childCount());
    for (int row = 0; row < parent.childCount(); ++row)
        rows.append(CopyOf(*parent.child(row)));
    folder->addChildren(rows);
    folder->setExpanded(true);
    tree.show();
    TreeBench::TurnUntil(
        [&tree] { return tree.windowHandle() != nullptr && tree.windowHandle()->isExposed(); });
    TreeBench::PaintCounter painted(tree.viewport());
    const int first = parent.indexOfChild(const_cast<QTreeWidgetItem*>(&expanded));
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        QTreeWidgetItem* opened = folder->child(std::min(first + run, folder->childCount() - 1));
        tree.setCurrentItem(opened);
        tree.scrollToItem(opened);
        tree.viewport()->update();
        TreeBench::TurnUntil([&] { return painted.paints > 0; });
        painted.paints = 0;
        samples.push_back(TreeBench::Measure(
                              [&] {
                                  for (int child = 0; child < expanded.childCount(); ++child)
                                      opened->addChild(CopyOf(*expanded.child(child)));
                                  opened->setExpanded(true);
                              },
                              [&] { return painted.paints > 0; })
                              .totalMs);
    }
    return TreeBench::Median(samples);
}
