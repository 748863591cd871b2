/*
 * Checks text search and letter-case conversion on small in-memory data, with no view involved.
 * The search tests fill a buffer line by line and hand FindInBuffer a start point, a range and
 * flags, then compare the match position it writes back. Points hold the column in x and the line
 * in y, both from zero. The case tests call EditCase::Convert directly on strings.
 */
#include "Editor/TextSearch.h"

#include "Editor/CCrystalTextBuffer.h"
#include "Editor/EditCase.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

void Fill(CCrystalTextBuffer& buffer, const QStringList& lines) {
    buffer.InitNew(0, false);
    for (const QString& line : lines) {
        buffer.InsertLine(line);
    }
}

// The end of the last line, so {0, 0} to End spans the whole text. Needs at least one line,
// otherwise last is -1.
QPoint End(const CCrystalTextBuffer& buffer) {
    const int last = buffer.GetLineCount() - 1;
    return {buffer.GetLineLength(last), last};
}

} // namespace

TEST(TextSearch, FindsDownwardsWithTheOptions) {
    struct Case {
        QString line;
        QString text;
        std::uint32_t flags;
        int found;
    };
    // In "xab ab" the match at 1 follows a letter, so 4 is the first whole word. In "a_ab ab" the
    // underscore counts as part of a word, which rules out 2 and leaves 5.
    const Case cases[] = {
        {"xab ab", "ab", SearchFlag::WholeWord, 4},
        {"aaa", "aa", SearchFlag::WholeWord, -1},
        {"x SELECT y", "select", 0, 2},
        {"x SELECT y", "select", SearchFlag::MatchCase, -1},
        {"a_ab ab", "ab", SearchFlag::WholeWord, 5},
        {"", "x", 0, -1},
    };
    for (const Case& c : cases) {
        CCrystalTextBuffer buffer;
        Fill(buffer, {c.line});
        QPoint found(-1, -1);
        const bool hit = FindInBuffer(buffer, c.text, {0, 0}, {0, 0}, End(buffer), c.flags, false, found);
        EXPECT_EQ(hit ? found.x() : -1, c.found) << c.line.toStdString();
    }
}

TEST(TextSearch, FindPreviousWalksBackFromTheSelectionStartAndWrapsOnce) {
    CCrystalTextBuffer buffer;
    Fill(buffer, {"ab ab ab", "x", "ab"});
    QPoint start(8, 0);
    std::vector<QPoint> visited;
    for (int i = 0; i < 4; ++i) {
        QPoint found;
        ASSERT_TRUE(FindInBuffer(buffer, "ab", start, {0, 0}, End(buffer), SearchFlag::Up, true, found));
        visited.push_back(found);
        start = found; // the selection starts at the match
    }
    EXPECT_EQ(visited, (std::vector<QPoint>{{6, 0}, {3, 0}, {0, 0}, {0, 2}}));
    // Downwards the search starts at the caret and goes round once.
    QPoint found;
    // The caret stands behind the last match, so a hit is possible after wrapping alone.
    ASSERT_TRUE(FindInBuffer(buffer, "ab", {2, 2}, {0, 0}, End(buffer), 0, true, found));
    EXPECT_EQ(found, QPoint(0, 0));
    EXPECT_FALSE(FindInBuffer(buffer, "zz", {0, 0}, {0, 0}, End(buffer), 0, true, found));
}

TEST(TextSearch, ABlockEndsTheSearch) {
    CCrystalTextBuffer buffer;
    Fill(buffer, {"a a", "a a"});
    QPoint found;
    EXPECT_TRUE(FindInBuffer(buffer, "a", {1, 1}, {1, 0}, {1, 1}, 0, false, found) == false);
    EXPECT_TRUE(FindInBuffer(buffer, "a", {0, 0}, {1, 0}, {1, 1}, 0, false, found));
    // The "a" at column 0 lies before the range and is passed over.
    EXPECT_EQ(found, QPoint(2, 0));
}

TEST(EditCase, ConvertsAsciiLettersOnly) {
    struct Case {
        int action;
        QString text;
        QString converted;
    };
    const QString umlauts = QString::fromUtf8("\xC3\xA4\xC3\x96");
    const Case cases[] = {
        {EditAction::LowerCase, "hello WORLD", "hello world"},
        {EditAction::UpperCase, "hello WORLD", "HELLO WORLD"},
        {EditAction::Capitalize, "hello WORLD", "Hello World"},
        {EditAction::Capitalize, "(abc", "(Abc"},
        {EditAction::Capitalize, "x1y z", "X1y Z"},
        {EditAction::Sentencize, "HELLO. WORLD", "Hello. World"},
        {EditAction::Sentencize, "PI IS 3.14 OK", "Pi is 3.14 ok"},
        {EditAction::InvertCase, "aBc1", "AbC1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditCase::Convert(c.text, c.action), c.converted) << c.text.toStdString();
    }
    // Relies on the action values from LowerCase to Sentencize being consecutive.
    for (int action = EditAction::LowerCase; action <= EditAction::Sentencize; ++action) {
        EXPECT_EQ(EditCase::Convert(umlauts, action), umlauts) << action;
    }
}
