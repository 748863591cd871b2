#include "platform/Language.h"

#include "Shell/AResourceWrapper.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override { Language::uninstall(); }
};

TEST_F(LanguageTest, EnglishKeepsTheBuiltInTexts) {
    MessageRecorder recorder;
    EXPECT_FALSE(Language::install(QStringLiteral("ENGLISH")));
    EXPECT_EQ(Strings::load(StringId::ErrorCaption), "KorvaneSQL Error");
    EXPECT_EQ(recorder.count(), 0);
}

TEST_F(LanguageTest, AnyOtherValueLoadsGermanEvenEnglishInSmallLetters) {
    for (const char* value : {"GERMAN", "english"}) {
        MessageRecorder recorder;
        EXPECT_TRUE(Language::install(QString::fromLatin1(value))) << value;
        EXPECT_EQ(Strings::load(StringId::ErrorCaption), "KorvaneSQL Fehler") << value;
        EXPECT_EQ(recorder.count(), 0);
        Language::uninstall();
        EXPECT_EQ(Strings::load(StringId::ErrorCaption), "KorvaneSQL Error");
    }
}

TEST_F(LanguageTest, GermanTranslatesTextsOfEveryPartOfTheProgram) {
    // Texts of the Oracle tree's menus, of the drop messages, of the debugger and of the SQL
    // window's close that waits for the server, one of each.
    ASSERT_TRUE(Language::install(QStringLiteral("GERMAN")));
    for (const int id : {602, 653, 5053, 759, 2997, 9238}) {
        EXPECT_NE(Strings::load(id), Strings::english(id)) << id;
    }
}

TEST_F(LanguageTest, MissingGermanTranslationFallsBackToEnglishWithMessage917) {
    MessageRecorder recorder;
    EXPECT_FALSE(
        Language::install(QStringLiteral("GERMAN"), {TestEnvironment::freshFolder("no-translations")}));
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.boxes()[0].text, Strings::english(StringId::GermanLibraryMissing));
    EXPECT_EQ(Strings::load(StringId::ErrorCaption), "KorvaneSQL Error");
}

TEST_F(LanguageTest, ResourceWrapperLoadsInTheCurrentLanguage) {
    const AResourceWrapper wrapper;
    EXPECT_EQ(wrapper.LoadStringA(StringId::QuestionCaption), "KorvaneSQL Question");
    EXPECT_TRUE(wrapper.LoadStringA(1).isEmpty());
    ASSERT_TRUE(Language::install(QStringLiteral("GERMAN")));
    EXPECT_EQ(wrapper.LoadStringA(StringId::QuestionCaption), "KorvaneSQL Frage");
}
