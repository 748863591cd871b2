#pragma once

class ATreeElement;
class QTreeWidgetItem;

// One entry of the work bar's registered element list: a live node and its tree item, linked in
// registration order. The list (ARegisteredElements) owns the entries.
class ARegisterTree {
public:
    ARegisterTree() = default;

    ATreeElement* GetElement() const { return m_element; }
    QTreeWidgetItem* GetItem() const { return m_item; }
    ARegisterTree* GetPrevious() const { return m_previous; }
    ARegisterTree* GetNext() const { return m_next; }
    // Taken out of the order, found by nothing, until the list forgets it.
    bool IsRetired() const { return m_retired; }

private:
    friend class ARegisteredElements;

    ATreeElement* m_element = nullptr;
    QTreeWidgetItem* m_item = nullptr;
    ARegisterTree* m_previous = nullptr;
    ARegisterTree* m_next = nullptr;
    // Out of the order and no longer found, waiting to be forgotten (ARegisteredElements::Retire).
    bool m_retired = false;
};
