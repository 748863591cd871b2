#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class ARegisterTree;

// The registered list's entries by an address (a node's or an item's), in one open-addressed
// array of address and entry pairs: a lookup reads one place of memory and no entry is allocated
// on its own, so a folder of tens of thousands of children registers them in time linear in
// their number. The address is only compared, never followed, so a node or item that has gone
// may be asked for. A null address is never stored.
//
// Entries the owner no longer finds (those it only keeps until it forgets them in blocks later)
// may be dropped whenever the array grows: the array then holds what is found, not what still
// waits to be forgotten, and a list that loses and gains tens of thousands of entries over and
// over neither grows without end nor rehashes the entries that went.
class EntriesByAddress {
public:
    // Whether the entry may be dropped when the array grows; removing it later changes nothing.
    using Droppable = bool (*)(const ARegisterTree* entry);

    explicit EntriesByAddress(Droppable droppable = nullptr) : m_droppable(droppable) {}

    // The entry stored for the address; null for none.
    ARegisterTree* Find(const void* address) const;
    // Stores the entry for the address unless one is stored for it already.
    void Add(const void* address, ARegisterTree* entry);
    struct Addition {
        const void* address;
        ARegisterTree* entry;
    };
    // Adds each as Add does, in their order. The array grows at most once for all of them, and the
    // places of the next ones are fetched from memory while one is stored: a block of a listing's
    // children, whose places lie all over an array larger than the processor's cache, does not
    // wait for memory once for each of them.
    void AddAll(std::span<const Addition> additions);
    // Makes room for as many more entries, so that adding them grows the array no more: a listing
    // that knows how many children come sizes the array once for all its blocks.
    void Reserve(std::size_t coming);
    // Removes the address when it is stored with that entry.
    void Remove(const void* address, const ARegisterTree* entry);
    std::size_t Size() const { return m_used; }

private:
    struct Slot {
        const void* address = nullptr;
        ARegisterTree* entry = nullptr;
    };

    // The place the address is looked for first.
    std::size_t Home(const void* address) const;
    // The place of the address, or of the free place where it would go.
    std::size_t PlaceOf(const void* address) const;
    // Stores the entry at the address's place, which the array has room for.
    void Store(const void* address, ARegisterTree* entry);
    // Makes the array long enough for the entries it keeps and as many coming.
    void Grow(std::size_t coming);

    Droppable m_droppable;
    // A power of two long, at most half full; empty until the first entry.
    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    // The array's length is 2 to this power.
    int m_bits = 0;
};
