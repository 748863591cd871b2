#include "DBUtilities/AUtilText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Br = QStringLiteral("\n\x0E");

TEST(AUtilText, LineFeedsBecomeTheEditorsBreakOnceOnly) {
    QString text = QStringLiteral("a\nb\n");
    AUtilText().PrepareStringForEditor(&text);
    EXPECT_EQ(text, QStringLiteral("a") + Br + QStringLiteral("b") + Br);

    const QString mixed = QStringLiteral("a") + Br + QStringLiteral("b\nc\n");
    EXPECT_EQ(AUtilText().FilterStringBack(&mixed),
              QStringLiteral("a") + Br + QStringLiteral("b") + Br + QStringLiteral("c") + Br);
}

TEST(AUtilText, VariableNamesAreLettersDigitsPointsAndHashes) {
    struct Case {
        const char* text;
        int valid;
    };
    for (const Case& c :
         {Case{"", 1}, Case{"scott.emp#1", 1}, Case{"a_b", 0}, Case{"a$b", 0}, Case{"a b", 0}}) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(AUtilText().IsStringValidVariablename(&text), c.valid) << c.text;
    }
    EXPECT_EQ(AUtilText().IsStringValidVariablename(nullptr), 1);
}

TEST(AUtilText, ForumEscapesAreUndoneOnceAndStoredTitlesReadBackAsTyped) {
    const std::pair<const char*, const char*> decoded[] = {
        {"&amp;lt; &quot;x&quot; &gt;", "&lt; \"x\" >"},
        {"AT&amp;T", "AT&T"},
        {"AT&amp;amp;T", "AT&amp;T"},
        {"&lt;b&gt;", "<b>"},
        {"& &am &amp", "& &am &amp"},
        {"&&amp;&", "&&&"},
        {"", ""},
    };
    for (const auto& [stored, shown] : decoded) {
        QString text = QString::fromUtf8(stored);
        AUtilText().ChangeForumStringForDisplay(&text);
        EXPECT_EQ(text, QString::fromUtf8(shown)) << stored;
    }
    EXPECT_EQ(AUtilText().ForumStringForStore(QStringLiteral("<b>AT&T</b> \"q\" 'x'")),
              QStringLiteral("&lt;b&gt;AT&amp;T&lt;/b&gt; &quot;q&quot; 'x'"));
    for (const char* typed : {"<b>AT&T</b>", "AT&amp;T", "&lt;", "\"\"", "plain", "&&;;"}) {
        QString text = AUtilText().ForumStringForStore(QString::fromUtf8(typed));
        AUtilText().ChangeForumStringForDisplay(&text);
        EXPECT_EQ(text, QString::fromUtf8(typed)) << typed;
    }
}

TEST(AUtilText, ATextFileIsReadAsOneLineAndAMissingOneAsNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first\r\n\nsecond\nthird");
    file.close();
    EXPECT_EQ(AUtilText().ReadTextFile(path), QStringLiteral("firstsecondthird"));
    EXPECT_EQ(AUtilText().ReadTextFile(folder.filePath(QStringLiteral("missing.txt"))), QString());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing.txt"))));
}

TEST(AUtilText, BrowseTitlesNameTheTablesOfTheStatement) {
    struct Case {
        const char* statement;
        const char* title;
    };
    const Case cases[] = {
        {"select * from emp", "EMP"},
        {"exec   my_proc(1)", "EXEC ..."},
        {"begin_something_really_long_without_blank", "BEGIN_SOMETHING_REAL ..."},
        {"select * from abcdefghijklmnopqrstu", "ABCDEFGHIJKLMNOPQRST ..."},
        {"select * from abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST"},
        {"select *\n\tfrom  emp\n where 1 = 1", "EMP WHERE 1 = 1"},
    };
    for (const Case& c : cases) {
        const QString statement = QString::fromLatin1(c.statement);
        EXPECT_EQ(AUtilText().GetAssociatedTables(&statement), QString::fromLatin1(c.title)) << c.statement;
    }
    const QString umlauts = QStringLiteral("select * from m\u00fcller");
    EXPECT_EQ(AUtilText().FilterStringForBrowseTitle(&umlauts), QStringLiteral("SELECT * FROM M LLER"));
}

} // namespace
