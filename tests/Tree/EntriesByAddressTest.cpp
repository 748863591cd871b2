#include "Tree/EntriesByAddress.h"

#include <algorithm>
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

// Blocks added at once, as a listing registers its children: within a block and across blocks
// the first entry of an address is kept, a null address is skipped, and the one growth a block
// makes room for it keeps what was there before.
TEST(EntriesByAddress, ABlockAddedAtOnceFindsWhatAddingOneByOneFinds) {
    constexpr std::size_t Addresses = 4000;
    std::vector<char> nodes(Addresses * 48);
    std::vector<char> pool(Addresses * 2);
    std::mt19937 random(12);
    EntriesByAddress entries;
    std::unordered_map<const void*, ARegisterTree*> model;
    for (std::size_t block = 0; block < 40; ++block) {
        std::vector<EntriesByAddress::Addition> additions;
        const std::size_t length = 1 + random() % 500;
        for (std::size_t each = 0; each < length; ++each) {
            const std::size_t index = random() % Addresses;
            const void* address = random() % 50 == 0 ? nullptr : nodes.data() + index * 48;
            ARegisterTree* entry = EntryAt(pool, index + (random() % 2) * Addresses);
            additions.push_back({address, entry});
            if (address != nullptr) {
                model.try_emplace(address, entry);
            }
        }
        entries.AddAll(additions);
        ASSERT_EQ(entries.Size(), model.size()) << "block " << block;
        for (std::size_t each = 0; each < Addresses; ++each) {
            const void* asked = nodes.data() + each * 48;
            const auto known = model.find(asked);
            ASSERT_EQ(entries.Find(asked), known != model.end() ? known->second : nullptr)
                << "address " << each << " after block " << block;
        }
    }
}

// The entries of the pool that their owner has retired: found by nothing, forgotten later.
std::vector<char>* retiredPool = nullptr;
std::vector<bool> retiredFlags;

bool IsRetiredEntry(const ARegisterTree* entry) {
    const auto offset = reinterpret_cast<const char*>(entry) - retiredPool->data();
    return retiredFlags.at(static_cast<std::size_t>(offset));
}

// A folder of thousands of children refreshed over and over, faster than the old children are
// forgotten: each time the old ones are retired and the new ones come in. A growth drops what
// was retired, so that the array holds about one listing's entries rather than every listing's;
// every entry that is not retired is found throughout, and forgetting the dropped entries later
// takes nothing else with it.
TEST(EntriesByAddress, DropsRetiredEntriesWhenItGrowsAndKeepsTheRest) {
    constexpr std::size_t Children = 3000;
    constexpr std::size_t Refreshes = 20;
    std::vector<char> nodes((Refreshes + 1) * Children * 48);
    std::vector<char> pool((Refreshes + 1) * Children);
    retiredPool = &pool;
    retiredFlags.assign(pool.size(), false);
    const auto address = [&nodes](std::size_t index) -> const void* { return nodes.data() + index * 48; };
    EntriesByAddress entries(&IsRetiredEntry);
    std::size_t largest = 0;
    for (std::size_t listing = 0; listing <= Refreshes; ++listing) {
        const std::size_t first = listing * Children;
        for (std::size_t index = 0; index < first; ++index) {
            retiredFlags[index] = true;
        }
        for (std::size_t index = first; index < first + Children; ++index) {
            entries.Add(address(index), EntryAt(pool, index));
            largest = std::max(largest, entries.Size());
        }
        for (std::size_t index = first; index < first + Children; ++index) {
            ASSERT_EQ(entries.Find(address(index)), EntryAt(pool, index)) << index << " listing " << listing;
        }
    }
    EXPECT_LE(largest, 3 * Children) << "retired entries stay until they are forgotten";
    // The disposal forgets the old entries at last.
    for (std::size_t index = 0; index < Refreshes * Children; ++index) {
        entries.Remove(address(index), EntryAt(pool, index));
    }
    EXPECT_EQ(entries.Size(), Children);
    for (std::size_t index = Refreshes * Children; index < pool.size(); ++index) {
        ASSERT_EQ(entries.Find(address(index)), EntryAt(pool, index)) << index;
    }
    retiredPool = nullptr;
}

// Room made ahead for a listing about to come, as the work bar does before its blocks: the growth
// it makes keeps every entry still found and drops the retired ones, room already there changes
// nothing, and the listing's entries added after it are found as before.
TEST(EntriesByAddress, RoomMadeAheadKeepsWhatIsFoundAndDropsWhatIsRetired) {
    constexpr std::size_t Kept = 100;
    constexpr std::size_t Old = 900;
    constexpr std::size_t Coming = 5000;
    std::vector<char> nodes((Kept + Old + Coming) * 48);
    std::vector<char> pool(Kept + Old + Coming);
    retiredPool = &pool;
    retiredFlags.assign(pool.size(), false);
    const auto address = [&nodes](std::size_t index) -> const void* { return nodes.data() + index * 48; };
    EntriesByAddress entries(&IsRetiredEntry);
    for (std::size_t index = 0; index < Kept + Old; ++index) {
        entries.Add(address(index), EntryAt(pool, index));
    }
    for (std::size_t index = Kept; index < Kept + Old; ++index) {
        retiredFlags[index] = true;
    }
    entries.Reserve(1);
    EXPECT_EQ(entries.Size(), Kept + Old) << "there was room: nothing moved, nothing dropped";
    entries.Reserve(Coming);
    EXPECT_EQ(entries.Size(), Kept);
    for (std::size_t index = 0; index < Kept; ++index) {
        ASSERT_EQ(entries.Find(address(index)), EntryAt(pool, index)) << index;
    }
    for (std::size_t index = Kept + Old; index < pool.size(); ++index) {
        entries.Add(address(index), EntryAt(pool, index));
    }
    // The disposal forgets the dropped entries later: that takes nothing else with it.
    for (std::size_t index = Kept; index < Kept + Old; ++index) {
        entries.Remove(address(index), EntryAt(pool, index));
    }
    EXPECT_EQ(entries.Size(), Kept + Coming);
    for (std::size_t index = 0; index < pool.size(); ++index) {
        const bool found = index < Kept || index >= Kept + Old;
        ASSERT_EQ(entries.Find(address(index)), found ? EntryAt(pool, index) : nullptr) << index;
    }
    retiredPool = nullptr;
}

} // namespace
