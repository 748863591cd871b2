#include "Tree/ARegisteredElements.h"

#include "Tree/ATreeElement.h"

#include <vector>

ARegisteredElements::~ARegisteredElements() {
    DestroyAll();
    delete m_first;
}

ARegisterTree* ARegisteredElements::Register(ATreeElement* node, QTreeWidgetItem* item) {
    ARegisterTree* entry = Append(node, item);
    // Lookups find the first entry of a node or item, as a walk through the order would.
    m_byNode.Add(node, entry);
    m_byItem.Add(item, entry);
    return entry;
}

void ARegisteredElements::RegisterAll(std::span<ATreeElement* const> nodes) {
    std::vector<EntriesByAddress::Addition> byNode;
    std::vector<EntriesByAddress::Addition> byItem;
    byNode.reserve(nodes.size());
    byItem.reserve(nodes.size());
    for (ATreeElement* node : nodes) {
        ARegisterTree* entry = Append(node, node->GetEntry());
        byNode.push_back({node, entry});
        byItem.push_back({entry->m_item, entry});
    }
    m_byNode.AddAll(byNode);
    m_byItem.AddAll(byItem);
}

void ARegisteredElements::Reserve(std::size_t coming) {
    m_byNode.Reserve(coming);
    m_byItem.Reserve(coming);
}

ARegisterTree* ARegisteredElements::Append(ATreeElement* node, QTreeWidgetItem* item) {
    auto* entry = new ARegisterTree();
    entry->m_element = node;
    entry->m_item = item;
    entry->m_previous = m_last;
    if (m_last != nullptr) {
        m_last->m_next = entry;
    } else {
        m_first = entry;
    }
    m_last = entry;
    return entry;
}

void ARegisteredElements::SetItem(ARegisterTree* entry, QTreeWidgetItem* item) {
    m_byItem.Remove(entry->m_item, entry);
    entry->m_item = item;
    m_byItem.Add(item, entry);
}

void ARegisteredElements::Forget(const ARegisterTree* entry) {
    m_byItem.Remove(entry->m_item, entry);
    m_byNode.Remove(entry->m_element, entry);
}

bool ARegisteredElements::Unlink(ARegisterTree* entry) {
    const bool isRoot = entry == m_first;
    if (entry->m_previous != nullptr) {
        entry->m_previous->m_next = entry->m_next;
    } else {
        m_first = entry->m_next;
    }
    if (entry->m_next != nullptr) {
        entry->m_next->m_previous = entry->m_previous;
    } else {
        m_last = entry->m_previous;
    }
    if (m_current == entry->m_element && !isRoot) {
        m_current = GetRoot();
    }
    return isRoot;
}

ATreeElement* ARegisteredElements::GetRoot() const {
    return m_first != nullptr ? m_first->m_element : nullptr;
}

void ARegisteredElements::Unregister(ATreeElement* node) {
    if (Withdraw(node)) {
        node->deInitDelete();
    }
}

bool ARegisteredElements::Withdraw(ATreeElement* node) {
    ARegisterTree* entry = FindRegisteredEntry(node);
    if (entry == nullptr) {
        return false;
    }
    Forget(entry);
    const bool isRoot = Unlink(entry);
    delete entry;
    node->deInitElement();
    return !isRoot;
}

ARegisterTree* ARegisteredElements::Retire(ATreeElement* node) {
    ARegisterTree* entry = FindRegisteredEntry(node);
    return entry != nullptr ? Retire(entry) : nullptr;
}

ARegisterTree* ARegisteredElements::Retire(ARegisterTree* entry) {
    ATreeElement* node = entry->m_element;
    if (entry == m_first) {
        Withdraw(node);
        return nullptr;
    }
    Unlink(entry);
    entry->m_retired = true;
    node->deInitElement();
    return entry;
}

void ARegisteredElements::ForgetRetired(ARegisterTree* entry) {
    Forget(entry);
    delete entry;
}

void ARegisteredElements::DestroyAll() {
    if (m_first == nullptr) {
        return;
    }
    ARegisterTree* entry = m_first;
    ATreeElement* root = entry->m_element;
    while (entry != nullptr) {
        ARegisterTree* next = entry->m_next;
        entry->m_element->deInitElement();
        if (entry != m_first) {
            Forget(entry);
            entry->m_element->deInitDelete();
            delete entry;
        }
        entry = next;
    }
    m_first->m_next = nullptr;
    m_last = m_first;
    m_current = root;
}

ATreeElement* ARegisteredElements::FindTreeElement(const AConnection* connection, int elementType) const {
    if (connection == nullptr) {
        return nullptr;
    }
    for (const ARegisterTree* entry = m_first; entry != nullptr; entry = entry->m_next) {
        if (entry->m_element->GetConnection() == connection && entry->m_element->GetType() == elementType) {
            return entry->m_element;
        }
    }
    return nullptr;
}

ATreeElement* ARegisteredElements::FindElementByItem(const QTreeWidgetItem* item) const {
    const ARegisterTree* entry = FindEntryByItem(item);
    return entry != nullptr ? entry->m_element : nullptr;
}

ARegisterTree* ARegisteredElements::FindEntryByItem(const QTreeWidgetItem* item) const {
    if (item == nullptr) {
        return nullptr;
    }
    ARegisterTree* entry = m_byItem.Find(item);
    return entry != nullptr && !entry->m_retired ? entry : nullptr;
}

ARegisterTree* ARegisteredElements::FindEntryByItemAfter(const QTreeWidgetItem* item,
                                                         const ARegisterTree* previous) const {
    // An entry in the order is never retired (Retire takes it out), and an item is registered
    // for one node at a time.
    if (ARegisterTree* next = previous != nullptr ? previous->m_next : nullptr;
        next != nullptr && item != nullptr && next->m_item == item) {
        return next;
    }
    return FindEntryByItem(item);
}

ARegisterTree* ARegisteredElements::FindRegisteredEntry(const ATreeElement* node) const {
    ARegisterTree* entry = m_byNode.Find(node);
    return entry != nullptr && !entry->m_retired ? entry : nullptr;
}

ATreeElement* ARegisteredElements::FindOtherUserOf(const AConnection* connection,
                                                   const ATreeElement* node) const {
    if (connection == nullptr) {
        return nullptr;
    }
    for (const ARegisterTree* entry = m_first; entry != nullptr; entry = entry->m_next) {
        if (entry->m_element != node && entry->m_element->GetConnection() == connection) {
            return entry->m_element;
        }
    }
    return nullptr;
}
