#include "Editor/GapArray.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Random inserts and removals anywhere, single and many at once, past the growth step: the
// array holds what a plain vector given the same edits holds.
TEST(GapArray, HoldsWhatAVectorHoldsThroughRandomEdits) {
    std::vector<std::string> loaded;
    loaded.reserve(8);
    loaded.push_back("a");
    loaded.push_back("b");
    GapArray<std::string> gapped;
    gapped = std::vector<std::string>(loaded);
    std::vector<std::string> plain = loaded;
    QRandomGenerator random(5);
    int next = 0;
    for (int round = 0; round < 2000; ++round) {
        const auto at = static_cast<std::size_t>(random.bounded(static_cast<int>(plain.size()) + 1));
        switch (random.bounded(4)) {
        case 0: {
            std::string entry = std::to_string(next++);
            plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), entry);
            gapped.insert(at, std::move(entry));
            break;
        }
        case 1: {
            std::vector<std::string> many(static_cast<std::size_t>(random.bounded(1, 600)));
            for (std::string& entry : many) {
                entry = std::to_string(next++);
            }
            plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), many.begin(), many.end());
            gapped.insert(at, std::make_move_iterator(many.begin()), std::make_move_iterator(many.end()));
            break;
        }
        default: {
            const std::size_t last =
                std::min(plain.size(), at + static_cast<std::size_t>(random.bounded(0, 250)));
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at),
                        plain.begin() + static_cast<std::ptrdiff_t>(last));
            gapped.erase(at, last);
            break;
        }
        }
        ASSERT_EQ(gapped.size(), plain.size()) << "round " << round;
        const auto probe = static_cast<std::size_t>(random.bounded(static_cast<int>(plain.size()) + 1));
        if (probe < plain.size()) {
            ASSERT_EQ(gapped[probe], plain[probe]) << "round " << round;
        }
    }
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(gapped[i], plain[i]) << i;
    }
    gapped.push_back("last");
    EXPECT_EQ(gapped[gapped.size() - 1], "last");
    gapped.clear();
    EXPECT_TRUE(gapped.empty());
}

// Resizing keeps the entries in front and fills new ones with the value, wherever the gap stands.
TEST(GapArray, ResizeAndAssignFillWithTheValue) {
    GapArray<int> lengths;
    lengths.assign(5, -1);
    lengths.insert(2, 3, 7); // the gap now stands behind the new entries
    lengths.resize(10, 0);
    const std::vector<int> grown = {-1, -1, 7, 7, 7, -1, -1, -1, 0, 0};
    ASSERT_EQ(lengths.size(), grown.size());
    for (std::size_t i = 0; i < grown.size(); ++i) {
        EXPECT_EQ(lengths[i], grown[i]) << i;
    }
    lengths.erase(1, 2);
    lengths.resize(3, 0);
    EXPECT_EQ(lengths.size(), 3U);
    EXPECT_EQ(lengths[0], -1);
    EXPECT_EQ(lengths[1], 7);
    EXPECT_EQ(lengths[2], 7);
}

} // namespace
