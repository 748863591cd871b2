#include "Tree/TextRowBlock.h"

#include <gtest/gtest.h>

TEST(TextRowBlock, EachTextReadsBackAsItCameWhereverItLies) {
    TextRowBlock block(3);
    // Empty and null texts at the first cell, in the middle and at the end of a row, a row short
    // of texts and one with a text too many.
    const QList<QStringList> rows = {
        {QString(), QStringLiteral("HR"), QStringLiteral("TABLE")},
        {QStringLiteral("EMP'S \"X\""), QString(), QStringLiteral("")},
        {QStringLiteral("ÄÖÜ ß €"), QStringLiteral("OE"), QStringLiteral("VIEW")},
        {QStringLiteral("SHORT")},
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("DROPPED")},
    };
    for (const QStringList& row : rows) {
        block.Append(row);
    }
    ASSERT_EQ(block.Rows(), 5);
    const QList<QStringList> expected = {
        {"", "HR", "TABLE"}, {"EMP'S \"X\"", "", ""}, {"ÄÖÜ ß €", "OE", "VIEW"},
        {"SHORT", "", ""},   {"A", "B", "C"},
    };
    for (int row = 0; row < block.Rows(); ++row) {
        EXPECT_EQ(block.Row(row), expected[row]) << row;
        EXPECT_EQ(block.Text(row, 1).toString(), expected[row][1]) << row;
        EXPECT_TRUE(block.Text(row, 3).isEmpty()) << "a column the block does not have";
        EXPECT_TRUE(block.Text(row, -1).isEmpty());
    }
    EXPECT_EQ(TextRowBlock(2).Rows(), 0);
    EXPECT_EQ(TextRowBlock().Rows(), 0);
}
