#include "DBUtilities/AString.h"

#include <gtest/gtest.h>

TEST(AStringTest, FindLastGivesTheLastStartOrMinusOne) {
    struct Case {
        const char* text;
        const char* sought;
        int expected;
    };
    const Case cases[] = {
        {"SCOTT?EMP?ROWID", "?", 9}, {"SCOTT?EMP?ROWID", "EMP?", 6}, {"SCOTT?EMP?ROWID", "SCOTT", 0},
        {"ab", "abc", -1},           {"SCOTT.EMP", "?", -1},         {"", "?", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AString(QString::fromUtf8(c.text)).FindLast(QString::fromUtf8(c.sought)), c.expected)
            << c.text << " / " << c.sought;
}
