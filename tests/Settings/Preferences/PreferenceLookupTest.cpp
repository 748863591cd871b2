/*
 * Checks the search that reads and writes element texts by name in an XML document. load parses a
 * text and sets the walker at its start; each read or write then moves the same walker forward, so
 * calls have to follow the order of the elements. Writes change the document in memory, and
 * written turns it back into text for comparison.
 */
#include "Settings/Preferences/PreferenceLookup.h"

#include "Settings/Preferences/PreferenceDocument.h"
#include "Settings/Preferences/XmlLibrary.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

class PreferencesLookup : public ::testing::Test {
protected:
    // Parses the text and puts the walker at the document's start.
    void load(const QByteArray& text) {
        ASSERT_EQ(m_document.parseBytes(text), PreferenceDocument::ParseResult::Parsed) << text.constData();
        m_lookup.setWalker(m_document.walker());
    }
    // The substitute text makes failed output show up as a plain mismatch.
    QByteArray written() const { return m_document.serialize().value_or("(no output)"); }
    static QString notFound(const char* name) {
        return Strings::fill(Strings::load(StringId::TagNotFound), {QString::fromLatin1(name)});
    }

    // Declared ahead of the document, so it is constructed before it and destroyed after it.
    XmlLibraryUse m_library;
    MessageRecorder m_messages;
    PreferenceDocument m_document;
    PreferenceLookup m_lookup;
};

} // namespace

TEST_F(PreferencesLookup, ReadsTheTextBehindEachElementInTurn) {
    struct Case {
        const char* what;
        QByteArray file;
        QString a, b;
    };
    // Reading b after a in every case shows that an empty a neither borrows its neighbour's text
    // nor upsets the next search.
    const Case cases[] = {
        {"with layout", "<r>\n  <a>1</a>\n  <b>2</b>\n</r>", "1", "2"},
        {"without layout", "<r><a>1</a><b>2</b></r>", "1", "2"},
        {"empty element before layout", "<r>\n  <a/>\n  <b>2</b>\n</r>", "", "2"},
        {"empty element directly before the next", "<r><a></a><b>2</b></r>", "", "2"},
        {"a text that begins with a line feed is empty", "<r>\n  <a>\nx</a>\n  <b>2</b>\n</r>", "", "2"},
        {"found by name wherever it stands", "<r><x><a>1</a></x><y><z><b>2</b></z></y></r>", "1", "2"},
    };
    for (const Case& c : cases) {
        load(c.file);
        EXPECT_EQ(m_lookup.GetNextContent(u"a"), c.a) << c.what;
        EXPECT_EQ(m_lookup.GetNextContent(u"b"), c.b) << c.what;
    }
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(PreferencesLookup, SearchesForwardOnly) {
    load("<r><a>1</a><b>2</b><a>3</a></r>");
    // The search for b passes the first a, so the next search for a finds 3 and not 1.
    EXPECT_EQ(m_lookup.GetNextContent(u"b"), "2");
    EXPECT_EQ(m_lookup.GetNextContent(u"a"), "3");
}

TEST_F(PreferencesLookup, MissingElementIsReportedOnceForReadsAndOnceForWrites) {
    load("<r>\n<a>1</a>\n</r>");
    EXPECT_EQ(m_lookup.GetNextContent(u"x"), "");
    // After a failed search the walker stands at the end, so every later lookup fails too.
    EXPECT_EQ(m_lookup.GetNextContent(u"a"), "");
    m_lookup.PutNextContent(u"y", QStringLiteral("v"));
    m_lookup.PutNextContent(u"z", QStringLiteral("v"));
    // The failed read of a and the failed write of z add nothing: x has used up the one report for
    // reads and y the one for writes.
    EXPECT_EQ(m_messages.texts(), QStringList({notFound("x"), notFound("y")}));
    EXPECT_EQ(m_messages.boxes().front().icon, MessageBox::Icon::Error);
    EXPECT_EQ(m_messages.boxes().front().caption, Strings::load(StringId::ErrorCaption));

    load("<r><b/></r>");
    EXPECT_EQ(m_lookup.GetNextContent(u"x"), "");
    EXPECT_EQ(m_messages.count(), 2) << "once for the life of the store, not per document";
}

TEST_F(PreferencesLookup, PutIntoAnEmptyElementGivesItAText) {
    load("<r>\n  <a/>\n  <b>2</b>\n  <c/>\n</r>");
    m_lookup.PutNextContent(u"a", QStringLiteral("1"));
    m_lookup.PutNextContent(u"b", QStringLiteral("3"));
    // An empty value for an element without text leaves it in its short form, as <c/>.
    m_lookup.PutNextContent(u"c", QString());
    EXPECT_EQ(written(), "<r>\n  <a>1</a>\n  <b>3</b>\n  <c/>\n</r>");
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(PreferencesLookup, PutOfAnEmptyValueReadsBackEmpty) {
    load("<r>\n  <a>1</a>\n  <b>2</b>\n</r>");
    // Here the element had a text, which is emptied but not removed, so it is written as <a></a>.
    m_lookup.PutNextContent(u"a", QString());
    m_lookup.PutNextContent(u"b", QStringLiteral("3"));
    const QByteArray saved = written();
    EXPECT_EQ(saved, "<r>\n  <a></a>\n  <b>3</b>\n</r>");
    // Loads the saved text again to show that the emptied element reads as empty and that b behind
    // it is still found.
    load(saved);
    EXPECT_EQ(m_lookup.GetNextContent(u"a"), "");
    EXPECT_EQ(m_lookup.GetNextContent(u"b"), "3");
}
