#pragma once

#include <QList>
#include <QObject>

class QTreeWidgetItem;

// Deletes tree items that have already left the tree a block at a time on later turns of the event
// loop, so that a folder losing tens of thousands of children does not hold the window in that one
// turn. The items must be detached and referred to by nothing; those still waiting are deleted
// with this object.
class DetachedItemDisposal : public QObject {
public:
    DetachedItemDisposal() = default;
    ~DetachedItemDisposal() override;
    DetachedItemDisposal(const DetachedItemDisposal&) = delete;
    DetachedItemDisposal& operator=(const DetachedItemDisposal&) = delete;

    void Dispose(QList<QTreeWidgetItem*> items);

private:
    void DeleteBlock();

    QList<QTreeWidgetItem*> m_waiting;
    bool m_scheduled = false;
};
