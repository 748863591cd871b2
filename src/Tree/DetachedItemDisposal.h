#pragma once

#include <QList>
#include <QObject>
#include <vector>

class ARegisterTree;
class ARegisteredElements;
class QTreeWidgetItem;

// Forgets and deletes the nodes that a folder losing its children took out of the work bar's
// list, then deletes their tree items, a block at a time on later turns of the event loop, so
// that a folder losing tens of thousands of children does not hold the window in that one turn.
// The items must have left the tree and the nodes be retired from the list (ARegisteredElements::
// Retire: found by nothing, de-initialised); every retired entry is forgotten before its node is
// deleted, every node before the first item. Whatever still waits goes with this object, which
// must go before the list.
class DetachedItemDisposal : public QObject {
public:
    explicit DetachedItemDisposal(ARegisteredElements& elements) : m_elements(elements) {}
    ~DetachedItemDisposal() override;
    DetachedItemDisposal(const DetachedItemDisposal&) = delete;
    DetachedItemDisposal& operator=(const DetachedItemDisposal&) = delete;

    void Dispose(QList<QTreeWidgetItem*> items, std::vector<ARegisterTree*> retired = {});

private:
    void DeleteBlock();
    // The first of those still waiting.
    void DeleteNodes(qsizetype count);
    void DeleteItems(qsizetype count);
    qsizetype NodesWaiting() const { return qsizetype(m_retired.size() - m_nextNode); }
    qsizetype ItemsWaiting() const { return m_waiting.size() - m_nextItem; }

    ARegisteredElements& m_elements;
    // What waits is from the next one on.
    std::vector<ARegisterTree*> m_retired;
    std::size_t m_nextNode = 0;
    QList<QTreeWidgetItem*> m_waiting;
    qsizetype m_nextItem = 0;
    bool m_scheduled = false;
};
