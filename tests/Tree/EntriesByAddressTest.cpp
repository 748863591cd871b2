#include "Tree/EntriesByAddress.h"

#include <gtest/gtest.h>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// Stand-ins for entries: only their addresses are stored.
ARegisterTree* EntryAt(std::vector<char>& pool, std::size_t index) {
    return reinterpret_cast<ARegisterTree*>(pool.data() + index);
}

TEST(EntriesByAddress, KeepsTheFirstEntryOfAnAddressAndRemovesOnlyItsOwn) {
    std::vector<char> pool(8);
    const int node = 0;
    EntriesByAddress entries;
    EXPECT_EQ(entries.Find(&node), nullptr);
    entries.Add(&node, EntryAt(pool, 1));
    entries.Add(&node, EntryAt(pool, 2));
    EXPECT_EQ(entries.Find(&node), EntryAt(pool, 1));
    entries.Remove(&node, EntryAt(pool, 2));
    EXPECT_EQ(entries.Find(&node), EntryAt(pool, 1));
    entries.Remove(&node, EntryAt(pool, 1));
    EXPECT_EQ(entries.Find(&node), nullptr);
    EXPECT_EQ(entries.Size(), 0U);

    entries.Add(nullptr, EntryAt(pool, 3));
    EXPECT_EQ(entries.Find(nullptr), nullptr);
    EXPECT_EQ(entries.Size(), 0U);
}

// Addresses as an allocator hands them out, a few bytes apart, added and removed at random
// through several growths: every address is found exactly as a plain map keeps it, also those
// that had to move back into the place of one removed before them.
TEST(EntriesByAddress, FindsWhatAPlainMapFindsThroughRemovalsAndGrowth) {
    constexpr std::size_t Addresses = 5000;
    std::vector<char> nodes(Addresses * 48);
    std::vector<char> pool(Addresses);
    std::mt19937 random(68);
    EntriesByAddress entries;
    std::unordered_map<const void*, ARegisterTree*> model;
    for (int step = 0; step < 60000; ++step) {
        const std::size_t index = random() % Addresses;
        const void* address = nodes.data() + index * 48;
        if (random() % 3 != 0) {
            entries.Add(address, EntryAt(pool, index));
            model.try_emplace(address, EntryAt(pool, index));
        } else {
            entries.Remove(address, EntryAt(pool, index));
            model.erase(address);
        }
        if (step % 5000 == 0 || step == 59999) {
            ASSERT_EQ(entries.Size(), model.size()) << step;
            for (std::size_t each = 0; each < Addresses; ++each) {
                const void* asked = nodes.data() + each * 48;
                const auto known = model.find(asked);
                ASSERT_EQ(entries.Find(asked), known != model.end() ? known->second : nullptr)
                    << "address " << each << " after step " << step;
            }
        }
    }
}

} // namespace
