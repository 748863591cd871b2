#include "Tree/DetachedItemDisposal.h"

#include "Tree/ARegisteredElements.h"
#include "Tree/ATreeElement.h"

#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {

// Nodes and items deleted in one turn: a few milliseconds of work.
constexpr qsizetype ObjectsPerTurn = 2000;

} // namespace

DetachedItemDisposal::~DetachedItemDisposal() {
    DeleteNodes(qsizetype(m_retired.size()));
    qDeleteAll(m_waiting);
}

void DetachedItemDisposal::Dispose(QList<QTreeWidgetItem*> items, std::vector<ARegisterTree*> retired) {
    m_retired.insert(m_retired.end(), retired.begin(), retired.end());
    const bool nothingWaits = m_waiting.isEmpty() && m_retired.size() == retired.size();
    if (nothingWaits && items.size() + qsizetype(retired.size()) <= ObjectsPerTurn) {
        DeleteNodes(qsizetype(m_retired.size()));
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
    const qsizetype nodes = std::min(ObjectsPerTurn, qsizetype(m_retired.size()));
    DeleteNodes(nodes);
    if (m_retired.empty()) {
        DeleteItems(ObjectsPerTurn - nodes);
    }
    m_scheduled = !m_waiting.isEmpty() || !m_retired.empty();
    if (m_scheduled) {
        QTimer::singleShot(0, this, &DetachedItemDisposal::DeleteBlock);
    }
}

// Each object is taken off its list just before its deletion, so a deletion that hands more over
// meets whole lists.
void DetachedItemDisposal::DeleteNodes(qsizetype count) {
    for (; count > 0 && !m_retired.empty(); --count) {
        ARegisterTree* entry = m_retired.back();
        m_retired.pop_back();
        ATreeElement* node = entry->GetElement();
        m_elements.ForgetRetired(entry);
        node->deInitDelete();
    }
}

void DetachedItemDisposal::DeleteItems(qsizetype count) {
    for (; count > 0 && !m_waiting.isEmpty(); --count) {
        delete m_waiting.takeLast();
    }
}
