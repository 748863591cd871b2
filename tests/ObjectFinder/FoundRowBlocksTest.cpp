#include "ObjectFinder/FoundRowBlocks.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

QStringList FoundRow(int number) {
    return {QStringLiteral("OBJECT_%1").arg(number, 6, 10, QLatin1Char('0')),
            QStringLiteral("HR"),
            QStringLiteral("TABLE"),
            QStringLiteral("18-DEC-26"),
            QStringLiteral("2026-12-18:04:00:00"),
            QStringLiteral("VALID")};
}

// The window's side: the blocks as they came, or a refusal as when the search is stopped.
struct Window {
    std::vector<TextRowBlock> blocks;
    bool taking = true;
    FoundRowBlocks::HandOverBlock take = [this](TreeFamilyChild block) {
        blocks.push_back(std::move(*block.rows));
        return taking;
    };
};

} // namespace

TEST(FoundRowBlocks, EveryRowGoesOverOnceInOrderTheFirstAtOnceTheOthersInBlocks) {
    Window window;
    FoundRowBlocks gathered(6, window.take);
    for (int number = 0; number < 1300; ++number) {
        ASSERT_TRUE(gathered.Add(FoundRow(number)));
    }
    ASSERT_TRUE(gathered.HandOver());
    const std::size_t handed = window.blocks.size();
    EXPECT_TRUE(gathered.HandOver());
    EXPECT_EQ(window.blocks.size(), handed) << "nothing left, nothing handed over";

    ASSERT_FALSE(window.blocks.empty());
    EXPECT_EQ(window.blocks.front().Rows(), 1) << "the window shows the first hit before the next comes";
    int next = 0;
    for (const TextRowBlock& block : window.blocks) {
        EXPECT_GT(block.Rows(), 0);
        EXPECT_LE(block.Rows(), 512);
        for (int row = 0; row < block.Rows(); ++row) {
            EXPECT_EQ(block.Row(row), FoundRow(next++));
        }
    }
    EXPECT_EQ(next, 1300);
}

TEST(FoundRowBlocks, ARowAfterAPauseGoesOverAtOnceAndKeepsNoRoomItDoesNotUse) {
    Window window;
    FoundRowBlocks gathered(6, window.take);
    for (int number = 0; number < 4; ++number) {
        ASSERT_TRUE(gathered.Add(FoundRow(number)));
        EXPECT_EQ(window.blocks.size(), std::size_t(number) + 1)
            << "row " << number << " went over as it came";
        std::this_thread::sleep_for(std::chrono::milliseconds(6));
    }
    // A slow server's hundred thousand rows would otherwise take a whole block's room each.
    for (const TextRowBlock& block : window.blocks) {
        EXPECT_LT(block.MemoryUse(), 1024u);
    }
}

TEST(FoundRowBlocks, AHandOverTheWindowRefusesStopsTheSearch) {
    Window window;
    window.taking = false;
    FoundRowBlocks gathered(6, window.take);
    EXPECT_FALSE(gathered.Add(FoundRow(0)));
}
