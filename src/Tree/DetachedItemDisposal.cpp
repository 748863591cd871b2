#include "Tree/DetachedItemDisposal.h"

#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {

// Items deleted in one turn: a few milliseconds of work.
constexpr qsizetype ItemsPerTurn = 2000;

} // namespace

DetachedItemDisposal::~DetachedItemDisposal() {
    qDeleteAll(m_waiting);
}

void DetachedItemDisposal::Dispose(QList<QTreeWidgetItem*> items) {
    if (items.size() <= ItemsPerTurn && m_waiting.isEmpty()) {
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
    const qsizetype count = std::min(ItemsPerTurn, m_waiting.size());
    const QList<QTreeWidgetItem*> block = m_waiting.mid(m_waiting.size() - count);
    m_waiting.resize(m_waiting.size() - count);
    qDeleteAll(block);
    m_scheduled = !m_waiting.isEmpty();
    if (m_scheduled) {
        QTimer::singleShot(0, this, &DetachedItemDisposal::DeleteBlock);
    }
}
