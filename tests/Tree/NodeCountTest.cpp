#include "Tree/NodeCount.h"

#include <gtest/gtest.h>

TEST(NodeCount, APositiveCountIsShownBehindTheLabel) {
    EXPECT_EQ(NodeCount::WithCount(QStringLiteral("Tables"), 3), QStringLiteral("Tables [3]"));
    EXPECT_EQ(NodeCount::WithCount(QStringLiteral("Tables"), 0), QStringLiteral("Tables"));
    EXPECT_EQ(NodeCount::WithCount(QStringLiteral("Tables"), -1), QStringLiteral("Tables"));
}

TEST(NodeCount, OnlyTheShownCountIsTakenOff) {
    struct Case {
        const char* text;
        int shown;
        const char* label;
    };
    const Case cases[] = {
        {"Tables [3]", 3, "Tables"},
        {"Tables", 0, "Tables"},
        {"Index [a] of T [2]", 2, "Index [a] of T"},
        // A label that holds brackets of its own, with no count shown, stays whole.
        {"Cols [x]", 0, "Cols [x]"},
        // Renamed by the user since the count was shown: nothing to take off.
        {"Renamed", 4, "Renamed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeCount::LabelOf(QString::fromLatin1(c.text), c.shown), QString::fromLatin1(c.label))
            << c.text;
    }
}
