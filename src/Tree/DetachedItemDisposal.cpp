#include "Tree/DetachedItemDisposal.h"

#include "Tree/ATreeElement.h"

#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {

// Nodes and items deleted in one turn: a few milliseconds of work.
constexpr qsizetype ObjectsPerTurn = 2000;

} // namespace

DetachedItemDisposal::~DetachedItemDisposal() {
    DeleteNodes(qsizetype(m_waitingNodes.size()));
    qDeleteAll(m_waiting);
}

void DetachedItemDisposal::Dispose(QList<QTreeWidgetItem*> items, std::vector<ATreeElement*> nodes) {
    const bool nothingWaits = m_waiting.isEmpty() && m_waitingNodes.empty();
    if (nothingWaits && items.size() + qsizetype(nodes.size()) <= ObjectsPerTurn) {
        for (ATreeElement* node : nodes) {
            node->deInitDelete();
        }
        qDeleteAll(items);
        return;
    }
    m_waitingNodes.insert(m_waitingNodes.end(), nodes.begin(), nodes.end());
    m_waiting.append(std::move(items));
    if (!m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &DetachedItemDisposal::DeleteBlock);
    }
}

void DetachedItemDisposal::DeleteBlock() {
    const qsizetype nodes = std::min(ObjectsPerTurn, qsizetype(m_waitingNodes.size()));
    DeleteNodes(nodes);
    DeleteItems(std::min(ObjectsPerTurn - nodes, m_waiting.size()));
    m_scheduled = !m_waiting.isEmpty() || !m_waitingNodes.empty();
    if (m_scheduled) {
        QTimer::singleShot(0, this, &DetachedItemDisposal::DeleteBlock);
    }
}

void DetachedItemDisposal::DeleteNodes(qsizetype count) {
    const auto first = m_waitingNodes.end() - count;
    const std::vector<ATreeElement*> block(first, m_waitingNodes.end());
    m_waitingNodes.erase(first, m_waitingNodes.end());
    for (ATreeElement* node : block) {
        node->deInitDelete();
    }
}

void DetachedItemDisposal::DeleteItems(qsizetype count) {
    const QList<QTreeWidgetItem*> block = m_waiting.mid(m_waiting.size() - count);
    m_waiting.resize(m_waiting.size() - count);
    qDeleteAll(block);
}
