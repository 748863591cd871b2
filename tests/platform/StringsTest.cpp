#include "platform/Strings.h"

#include "platform/StringIds.h"

#include <gtest/gtest.h>

TEST(Strings, TextsStandAsTheProgramWritesThem) {
    EXPECT_EQ(Strings::load(StringId::ErrorCaption), "KorvaneSQL Error");
    EXPECT_EQ(Strings::load(StringId::TagNotFound), "Tag %s not found. The Preference might be corrupted.");
    EXPECT_EQ(Strings::load(StringId::PreferenceFileNotSaved),
              "Preferencefile could not be save. Perhaps it is marked as read-only.");
}

TEST(Strings, MissingIdGivesEmptyText) {
    EXPECT_FALSE(Strings::contains(4));
    EXPECT_TRUE(Strings::load(4).isEmpty());
}

TEST(Strings, FillReplacesConversionsInOrderAndNeverReadsArgumentsAsPatterns) {
    struct Case {
        const char* pattern;
        QStringList args;
        const char* expected;
    };
    const Case cases[] = {
        {"Tag %s not found.", {"Misc"}, "Tag Misc not found."},
        {"%s\nFile has been searched at : %s",
         {"A", "/x/preference.xml"},
         "A\nFile has been searched at : /x/preference.xml"},
        {"%s - %i", {"db", "2"}, "db - 2"},
        {"100%% of %s", {"%s%d"}, "100% of %s%d"},
        {"%s and %s", {"one"}, "one and "},
        {"trailing %", {}, "trailing %"},
        {"%x stays", {"unused"}, "%x stays"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Strings::fill(QString::fromUtf8(c.pattern), c.args), QString::fromUtf8(c.expected))
            << c.pattern;
}
