#include "Tree/EntriesByAddress.h"

namespace {

constexpr std::size_t FirstSize = 64;
// How many places ahead of the one stored or moved are fetched from memory.
constexpr std::size_t FetchAhead = 8;

void FetchForWriting(const void* address) {
    __builtin_prefetch(address, 1);
}

} // namespace

std::size_t EntriesByAddress::Home(const void* address) const {
    // No two objects share a 16-byte unit, and the units of objects made one after the other
    // (the children of one listing) lie close together: they get places close together, so that
    // registering them walks the array rather than jumping about it. The higher bits are folded
    // in, so that objects a multiple of the array's span apart do not all want one place.
    const auto unit = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) >> 4;
    const std::uint64_t folded = unit ^ (unit >> m_bits) ^ (unit >> (2 * m_bits));
    return static_cast<std::size_t>(folded) & (m_slots.size() - 1);
}

std::size_t EntriesByAddress::PlaceOf(const void* address) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t place = Home(address);
    while (m_slots[place].address != nullptr && m_slots[place].address != address) {
        place = (place + 1) & mask;
    }
    return place;
}

ARegisterTree* EntriesByAddress::Find(const void* address) const {
    if (m_used == 0 || address == nullptr) {
        return nullptr;
    }
    return m_slots[PlaceOf(address)].entry;
}

void EntriesByAddress::Add(const void* address, ARegisterTree* entry) {
    if (address == nullptr) {
        return;
    }
    Reserve(1);
    Store(address, entry);
}

void EntriesByAddress::Reserve(std::size_t coming) {
    if ((m_used + coming) * 2 > m_slots.size()) {
        Grow(coming);
    }
}

void EntriesByAddress::AddAll(std::span<const Addition> additions) {
    Reserve(additions.size());
    for (std::size_t index = 0; index < additions.size(); ++index) {
        if (index + FetchAhead < additions.size()) {
            if (const void* next = additions[index + FetchAhead].address; next != nullptr) {
                FetchForWriting(&m_slots[Home(next)]);
            }
        }
        if (additions[index].address != nullptr) {
            Store(additions[index].address, additions[index].entry);
        }
    }
}

void EntriesByAddress::Store(const void* address, ARegisterTree* entry) {
    Slot& slot = m_slots[PlaceOf(address)];
    if (slot.address == nullptr) {
        slot = {address, entry};
        ++m_used;
    }
}

void EntriesByAddress::Remove(const void* address, const ARegisterTree* entry) {
    if (m_used == 0 || address == nullptr) {
        return;
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = PlaceOf(address);
    if (m_slots[hole].address == nullptr || m_slots[hole].entry != entry) {
        return;
    }
    --m_used;
    // The addresses after the hole that would no longer be found across it move into it.
    for (std::size_t next = (hole + 1) & mask; m_slots[next].address != nullptr; next = (next + 1) & mask) {
        const std::size_t home = Home(m_slots[next].address);
        // The distance from the place an address is looked for first to where it stands.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = {};
}

void EntriesByAddress::Grow(std::size_t coming) {
    std::vector<Slot> kept;
    kept.reserve(m_used);
    for (std::size_t place = 0; place < m_slots.size(); ++place) {
        // Whether an entry may be dropped is read from the entry, which lies elsewhere in memory.
        if (const std::size_t ahead = place + FetchAhead;
            m_droppable != nullptr && ahead < m_slots.size() && m_slots[ahead].address != nullptr) {
            __builtin_prefetch(m_slots[ahead].entry);
        }
        const Slot& slot = m_slots[place];
        if (slot.address != nullptr && (m_droppable == nullptr || !m_droppable(slot.entry))) {
            kept.push_back(slot);
        }
    }
    // A quarter full at most with the kept and the coming entries, so that the next growth is as
    // far off as the entries there are: twice as long when none was dropped, shorter when most
    // were.
    std::size_t size = FirstSize;
    while (size < (kept.size() + coming) * 4) {
        size *= 2;
    }
    m_slots.assign(size, Slot{});
    m_used = kept.size();
    m_bits = 0;
    for (std::size_t places = size; places > 1; places /= 2) {
        ++m_bits;
    }
    for (std::size_t index = 0; index < kept.size(); ++index) {
        if (index + FetchAhead < kept.size()) {
            FetchForWriting(&m_slots[Home(kept[index + FetchAhead].address)]);
        }
        m_slots[PlaceOf(kept[index].address)] = kept[index];
    }
}
