#include "OracleTreeBenchSteps.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Tree/CWorkBar.h"
#include "TreeBenchTiming.h"

#include <QTreeWidgetItem>
#include <vector>

namespace TreeBench {

namespace {
constexpr int EndOfData = 1403;
}

int PlainOracleLoop(AOracleConnection& connection, const QString& statement, int columns) {
    QString text = statement;
    std::vector<QString> buffers(columns, QString(4096, u' '));
    AOracleCursor cursor(&connection, &text, 0);
    for (QString& buffer : buffers) {
        cursor.describeSelect(&connection, &buffer);
    }
    int rows = 0;
    if (cursor.execute() == 0) {
        while (cursor.fetch() != EndOfData) {
            ++rows;
        }
    }
    cursor.close();
    return rows;
}

ATreeElement* ChildNamed(CWorkBar& bar, ATreeElement* node, const QString& label) {
    for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
        if (node->GetEntry()->child(i)->text(0).startsWith(label)) {
            return bar.FindElementByItem(node->GetEntry()->child(i));
        }
    }
    return nullptr;
}

void ExpandAndWait(CWorkBar& bar, ATreeElement* node) {
    bar.SelectAndMakeCurrent(node->GetEntry());
    node->GetEntry()->setExpanded(true);
    Measure([&] { node->OnExpanding(); }, [&] { return Idle(node); });
}

} // namespace TreeBench
