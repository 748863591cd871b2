#pragma once

#include <QList>
#include <QObject>
#include <vector>

class ATreeElement;
class QTreeWidgetItem;

// Deletes tree items that have already left the tree, and the nodes that stood at them, a block at
// a time on later turns of the event loop, so that a folder losing tens of thousands of children
// does not hold the window in that one turn. The items must be detached and the nodes withdrawn
// from the work bar's list (de-initialised, so nothing calls them any more), both referred to by
// nothing; nodes go before items. Those still waiting are deleted with this object.
class DetachedItemDisposal : public QObject {
public:
    DetachedItemDisposal() = default;
    ~DetachedItemDisposal() override;
    DetachedItemDisposal(const DetachedItemDisposal&) = delete;
    DetachedItemDisposal& operator=(const DetachedItemDisposal&) = delete;

    void Dispose(QList<QTreeWidgetItem*> items, std::vector<ATreeElement*> nodes = {});

private:
    void DeleteBlock();
    void DeleteNodes(qsizetype count);
    void DeleteItems(qsizetype count);

    std::vector<ATreeElement*> m_waitingNodes;
    QList<QTreeWidgetItem*> m_waiting;
    bool m_scheduled = false;
};
