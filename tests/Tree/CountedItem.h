#pragma once

#include <QTreeWidgetItem>

// A tree item that counts its own deletion.
class CountedItem : public QTreeWidgetItem {
public:
    explicit CountedItem(int* deleted) : m_deleted(deleted) {}
    ~CountedItem() override { ++*m_deleted; }

private:
    int* m_deleted;
};
