#include "Tree/DetachedItemDisposal.h"

#include "Tree/ARegisteredElements.h"
#include "Tree/ATreeElement.h"
#include "Tree/TreeListingLane.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {

// Nodes and items deleted in one turn at most: a few milliseconds of work.
constexpr qsizetype ObjectsPerTurn = 2000;
// A turn ends sooner once it has spent this long, looked at every step of so many objects: a node
// takes microseconds to go, and a turn of the disposal and one of a listing that meet between two
// paints must still leave the window answering.
constexpr qint64 TurnMs = 2;
constexpr qsizetype ObjectsPerStep = 100;
// How long a block waits while a listing puts its rows in before it looks again.
constexpr int WaitForRowsMs = 10;

} // namespace

DetachedItemDisposal::~DetachedItemDisposal() {
    DeleteNodes(NodesWaiting());
    DeleteItems(ItemsWaiting());
}

void DetachedItemDisposal::Dispose(QList<QTreeWidgetItem*> items, std::vector<ARegisterTree*> retired) {
    const bool nothingWaits = NodesWaiting() == 0 && ItemsWaiting() == 0;
    m_retired.insert(m_retired.end(), retired.begin(), retired.end());
    if (nothingWaits && items.size() + qsizetype(retired.size()) <= ObjectsPerTurn) {
        DeleteNodes(NodesWaiting());
        qDeleteAll(items);
        return;
    }
    m_waiting.append(std::move(items));
    if (!m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &DetachedItemDisposal::DeleteBlock);
    }
}

void DetachedItemDisposal::DeleteBlock() {
    if (TreeListingLane::AnyPuttingRowsIn()) {
        // The rows the user waits for go in first; what nobody sees any more goes in the turns
        // without them.
        QTimer::singleShot(WaitForRowsMs, this, &DetachedItemDisposal::DeleteBlock);
        return;
    }
    QElapsedTimer turn;
    turn.start();
    for (qsizetype deleted = 0; deleted < ObjectsPerTurn && turn.elapsed() < TurnMs;
         deleted += ObjectsPerStep) {
        if (NodesWaiting() > 0) {
            DeleteNodes(std::min(ObjectsPerStep, NodesWaiting()));
        } else if (ItemsWaiting() > 0) {
            DeleteItems(std::min(ObjectsPerStep, ItemsWaiting()));
        } else {
            break;
        }
    }
    m_scheduled = NodesWaiting() > 0 || ItemsWaiting() > 0;
    if (m_scheduled) {
        QTimer::singleShot(0, this, &DetachedItemDisposal::DeleteBlock);
    }
}

// The objects go in the order they were made, which the allocator frees several times faster than
// the reverse.
void DetachedItemDisposal::DeleteNodes(qsizetype count) {
    const auto first = m_retired.begin() + std::ptrdiff_t(m_nextNode);
    const std::vector<ARegisterTree*> block(first, first + std::ptrdiff_t(count));
    m_nextNode += std::size_t(count);
    if (m_nextNode == m_retired.size()) {
        m_retired.clear();
        m_nextNode = 0;
    }
    for (ARegisterTree* entry : block) {
        ATreeElement* node = entry->GetElement();
        m_elements.ForgetRetired(entry);
        node->deInitDelete();
    }
}

void DetachedItemDisposal::DeleteItems(qsizetype count) {
    const QList<QTreeWidgetItem*> block = m_waiting.mid(m_nextItem, count);
    m_nextItem += count;
    if (m_nextItem == m_waiting.size()) {
        m_waiting.clear();
        m_nextItem = 0;
    }
    qDeleteAll(block);
}
