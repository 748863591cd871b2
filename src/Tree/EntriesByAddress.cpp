#include "Tree/EntriesByAddress.h"

namespace {

constexpr std::size_t FirstSize = 64;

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
    if ((m_used + 1) * 2 > m_slots.size()) {
        Grow();
    }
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

void EntriesByAddress::Grow() {
    std::vector<Slot> kept;
    kept.reserve(m_used);
    for (const Slot& slot : m_slots) {
        if (slot.address != nullptr && (m_droppable == nullptr || !m_droppable(slot.entry))) {
            kept.push_back(slot);
        }
    }
    // A quarter full at most with the kept entries back, so that the next growth is as far off as
    // the entries there are: twice as long when none was dropped, shorter when most were.
    std::size_t size = FirstSize;
    while (size < kept.size() * 4) {
        size *= 2;
    }
    m_slots.assign(size, Slot{});
    m_used = kept.size();
    m_bits = 0;
    for (std::size_t places = size; places > 1; places /= 2) {
        ++m_bits;
    }
    for (const Slot& slot : kept) {
        m_slots[PlaceOf(slot.address)] = slot;
    }
}
