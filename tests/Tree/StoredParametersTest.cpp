#include "Tree/StoredParameters.h"

#include <gtest/gtest.h>

TEST(StoredParameters, SettingPastTheEndFillsTheGapWithEmptyEntries) {
    StoredParameters parameters;
    parameters.SetString(QStringLiteral("scott"), 5);
    ASSERT_EQ(parameters.Values().size(), 6);
    for (int index = 0; index < 5; ++index) {
        EXPECT_TRUE(parameters.Values().at(index).isEmpty()) << index;
    }
    EXPECT_EQ(parameters.GetString(5), QStringLiteral("scott"));
    EXPECT_EQ(parameters.GetError(), 0);
}

TEST(StoredParameters, ReadingPastTheEndSetsTheErrorUntilItIsRead) {
    StoredParameters parameters;
    parameters.SetString(QStringLiteral("x"), 5);
    EXPECT_TRUE(parameters.GetString(6).isEmpty());
    EXPECT_EQ(parameters.GetError(), 1);
    EXPECT_EQ(parameters.GetError(), 0);

    EXPECT_EQ(parameters.StringAt(5), QStringLiteral("x"));
    EXPECT_EQ(parameters.GetError(), 0);
    EXPECT_TRUE(parameters.StringAt(-1).isEmpty());
    EXPECT_EQ(parameters.GetError(), 1);

    EXPECT_FALSE(parameters.GetBool(-1));
    EXPECT_EQ(parameters.GetInt(9), 0);
    parameters.ResetError();
    EXPECT_EQ(parameters.GetError(), 0);
}

TEST(StoredParameters, TypedValuesReadBackAsStored) {
    struct Case {
        const char* stored;
        bool asBool;
        int asInt;
    };
    const Case cases[] = {
        {"TRUE", true, 0},
        {"true", false, 0},
        {"FALSE", false, 0},
        {"12abc", false, 12},
        {" -7 ", false, -7},
        {"abc", false, 0},
        {"99999999999", false, 2147483647},
    };
    for (const Case& c : cases) {
        StoredParameters parameters;
        parameters.SetString(QString::fromLatin1(c.stored), 0);
        EXPECT_EQ(parameters.GetBool(0), c.asBool) << c.stored;
        EXPECT_EQ(parameters.GetInt(0), c.asInt) << c.stored;
    }

    StoredParameters written;
    written.SetBool(true, 0);
    written.SetBool(false, 1);
    written.SetInt(-42, 2);
    EXPECT_EQ(written.Values(), QStringList({"TRUE", "FALSE", "-42"}));
}

TEST(StoredParameters, SettingSeveralReplacesThoseGivenAndKeepsTheRest) {
    struct Case {
        QStringList before;
        QStringList given;
        QStringList after;
    };
    const Case cases[] = {
        {{}, {"SCOTT", "EMP"}, {"SCOTT", "EMP"}},
        {{"a", "b"}, {"SCOTT", "EMP", "10"}, {"SCOTT", "EMP", "10"}},
        {{"a", "b", "c", "d"}, {"SCOTT", "EMP"}, {"SCOTT", "EMP", "c", "d"}},
        {{"a"}, {}, {"a"}},
    };
    for (const Case& c : cases) {
        StoredParameters parameters;
        for (qsizetype index = 0; index < c.before.size(); ++index) {
            parameters.SetString(c.before.at(index), int(index));
        }
        parameters.SetStrings(c.given);
        EXPECT_EQ(parameters.Values(), c.after) << c.before.join(u',').toStdString();
        EXPECT_EQ(parameters.GetError(), 0);
    }
}
