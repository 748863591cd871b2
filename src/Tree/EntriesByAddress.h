#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ARegisterTree;

// The registered list's entries by an address (a node's or an item's), in one open-addressed
// array of address and entry pairs: a lookup reads one place of memory and no entry is allocated
// on its own, so a folder of tens of thousands of children registers them in time linear in
// their number. The address is only compared, never followed, so a node or item that has gone
// may be asked for. A null address is never stored.
class EntriesByAddress {
public:
    // The entry stored for the address; null for none.
    ARegisterTree* Find(const void* address) const;
    // Stores the entry for the address unless one is stored for it already.
    void Add(const void* address, ARegisterTree* entry);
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
    void Grow();

    // A power of two long, at most half full; empty until the first entry.
    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    // The array's length is 2 to this power.
    int m_bits = 0;
};
