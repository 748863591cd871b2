#pragma once

#include "Tree/ARegisterTree.h"
#include "Tree/EntriesByAddress.h"

#include <span>

class AConnection;

// The work bar's list of live nodes in registration order, with the current element. The first
// entry is the project root, a member of the work bar; every other node is owned by the list from
// its registration until the list removes it (deInitElement, then deInitDelete). Beside the order
// it keeps each entry by item and by node, so a lookup costs the same however many nodes live.
class ARegisteredElements {
public:
    ARegisteredElements() = default;
    ~ARegisteredElements();
    ARegisteredElements(const ARegisteredElements&) = delete;
    ARegisteredElements& operator=(const ARegisteredElements&) = delete;

    // Appends an entry for the node and its item.
    ARegisterTree* Register(ATreeElement* node, QTreeWidgetItem* item);
    // Appends an entry for each node and its item, in their order, as Register does one by one.
    void RegisterAll(std::span<ATreeElement* const> nodes);
    // Makes room in the lookups for as many more nodes as are about to be registered.
    void Reserve(std::size_t coming);
    // Removes the node's entry, de-initialises the node and, unless it is the root, deletes it.
    // A current element that goes becomes the root. The item stays in the tree.
    void Unregister(ATreeElement* node);
    // Takes the node out of the list at once, as Unregister does, for a caller that forgets many
    // nodes later in blocks: walks and lookups no longer find it and it is de-initialised, but
    // its entry stays in the lookup tables until ForgetRetired. Answers the entry (null for the
    // root and for a node that is not registered); the node is the caller's to delete after
    // ForgetRetired, its item only after that too. Every retired entry is forgotten before the
    // list goes.
    ARegisterTree* Retire(ATreeElement* node);
    // As Retire, for the entry of a registered node (FindEntryByItem): no lookup of the node.
    ARegisterTree* Retire(ARegisterTree* entry);
    void ForgetRetired(ARegisterTree* entry);
    // De-initialises every node and deletes every node but the root, whose entry stays alone.
    void DestroyAll();

    ARegisterTree* GetFirst() const { return m_first; }
    ATreeElement* GetRoot() const;

    ATreeElement* FindTreeElement(const AConnection* connection, int elementType) const;
    ATreeElement* FindElementByItem(const QTreeWidgetItem* item) const;
    // The entry of the node registered with the item; null for none.
    ARegisterTree* FindEntryByItem(const QTreeWidgetItem* item) const;
    // As FindEntryByItem, trying first the entry registered after the given one (null: none): the
    // children of one listing are registered one after the other, so that a walk through them
    // finds each next to the one before without a lookup.
    ARegisterTree* FindEntryByItemAfter(const QTreeWidgetItem* item, const ARegisterTree* previous) const;
    ARegisterTree* FindRegisteredEntry(const ATreeElement* node) const;
    // The entry's node now stands at another item (null for none).
    void SetItem(ARegisterTree* entry, QTreeWidgetItem* item);
    // The first node other than the given one that works on the connection; null for none.
    ATreeElement* FindOtherUserOf(const AConnection* connection, const ATreeElement* node) const;

    ATreeElement* GetCurrent() const { return m_current; }
    void SetCurrent(ATreeElement* node) { m_current = node; }

private:
    // As Unregister, but a node other than the root is left to the caller to delete; answers
    // whether it was (false for the root and for a node that is not registered).
    bool Withdraw(ATreeElement* node);
    // Takes the entry out of the order (a current element that goes becomes the root); answers
    // whether it was the root's.
    bool Unlink(ARegisterTree* entry);
    void Forget(const ARegisterTree* entry);
    // Makes an entry for the node and its item and appends it to the order.
    ARegisterTree* Append(ATreeElement* node, QTreeWidgetItem* item);

    ARegisterTree* m_first = nullptr;
    ARegisterTree* m_last = nullptr;
    ATreeElement* m_current = nullptr;
    // A retired entry is found by neither, so either may drop it when it grows.
    static bool Retired(const ARegisterTree* entry) { return entry->IsRetired(); }
    EntriesByAddress m_byItem{&Retired};
    EntriesByAddress m_byNode{&Retired};
};
