/*
 * Checks how the store fills its options from the preference file and puts them back in one
 * forward walk over the elements, where a missing or misplaced element can cost other options too.
 * Tests edit the bytes of the installed file, open a store on the result through PreferenceFolder,
 * and compare the whole option buffer and the recorded messages. Where a save is checked, the
 * first store is gone before a second one reads the file, so the values can only come from there.
 */
#include "PreferenceFolder.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// The option indexes in the order the walk meets their elements.
std::vector<int> walkOrder() {
    // The first six elements are not met in index order: the first one met fills option 3 and the
    // sixth fills option 0. From 6 on, index and position agree.
    std::vector<int> order = {3, 4, 5, 1, 2, 0};
    for (int i = 6; i < Option::Count; ++i)
        order.push_back(i);
    return order;
}

// Fails the test if the text to replace is not there, since the edit would then silently do
// nothing. Every occurrence is replaced, in a copy of the caller's bytes.
QByteArray replaced(QByteArray file, const QByteArray& from, const QByteArray& to) {
    EXPECT_TRUE(file.contains(from)) << from.constData();
    return file.replace(from, to);
}

// Returns the piece from the start of one marker to the end of the other, both included. Cutting
// "a<x>b</x>c" from "<x>" to "</x>" gives start 1 and end 5 + 4 = 9, so the 8 bytes "<x>b</x>".
QByteArray cut(const QByteArray& file, const QByteArray& from, const QByteArray& to) {
    const qsizetype start = file.indexOf(from);
    const qsizetype end = file.indexOf(to, start) + to.size();
    EXPECT_TRUE(start >= 0 && end > start) << from.constData();
    return file.mid(start, end - start);
}

// Takes the Misc block out, with its indent and line feed, and puts it back right before
// NavigatorTree, so only the order of the elements changes and not the layout.
QByteArray miscFirst(const QByteArray& file) {
    const QByteArray misc = cut(file, "\t\t\t<Misc>", "</Misc>\n");
    return replaced(QByteArray(file).replace(misc, ""), "\t\t\t<NavigatorTree>",
                    misc + "\t\t\t<NavigatorTree>");
}

class PreferencesOptions : public ::testing::Test {
protected:
    MessageRecorder m_messages;
};

} // namespace

TEST_F(PreferencesOptions, TheInstalledFileHoldsEveryOption) {
    PreferenceFolder folder;
    const auto store = folder.open();
    const QString* options = store->GetDialogOptions();
    for (int i = 0; i < Option::Count; ++i)
        EXPECT_FALSE(options[i].isEmpty()) << "option " << i;
    EXPECT_EQ(options[Option::StartupDatabase], Strings::load(StringId::NoneElement));
    EXPECT_EQ(options[Option::FirstTime], "1");
    EXPECT_EQ(options[Option::OutputFontType], "Monospace");
    EXPECT_EQ(options[Option::EditorFontHeight], "10");
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join(u'|').toStdString();
}

TEST_F(PreferencesOptions, EveryOptionRoundTrips) {
    PreferenceFolder folder;
    {
        const auto store = folder.open();
        for (int i = 0; i < Option::Count; ++i)
            store->GetOptionBuffer()[i] = QStringLiteral("value %1 & <%1>").arg(i);
        store->SavePreference();
    }
    const auto reopened = folder.open();
    for (int i = 0; i < Option::Count; ++i)
        EXPECT_EQ(reopened->GetOptionBuffer()[i], QStringLiteral("value %1 & <%1>").arg(i)) << "option " << i;
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join(u'|').toStdString();
}

TEST_F(PreferencesOptions, SectionsThatAreMisplacedOrMissing) {
    const QString notFound =
        Strings::fill(Strings::load(StringId::TagNotFound), {QStringLiteral("WatchDog")});
    const std::vector<int> order = walkOrder();
    // Taken from the walk order and not from the index order, because what is lost is what the
    // walk would have met later. WatchDog itself is included.
    const std::vector<int> afterWatchDog(std::find(order.begin(), order.end(), Option::WatchDog),
                                         order.end());
    struct Case {
        const char* what;
        std::function<QByteArray(const QByteArray&)> edit;
        std::vector<int> empty;
        QStringList messages;
    };
    // A misplaced section costs three options and raises no message, while a missing element costs
    // all that follow it and raises one, because a failed search leaves the walk at the end of the
    // document.
    const Case cases[] = {
        {"Misc before NavigatorTree ends the General section early",
         miscFirst,
         {Option::CheckChild, Option::ShowCount, Option::GetAllFields},
         {}},
        {"a missing WatchDog empties it and everything after it",
         [](const QByteArray& f) { return replaced(f, "<WatchDog>0</WatchDog>", ""); },
         afterWatchDog,
         {notFound}},
        {"a value that begins with a line feed is empty",
         [](const QByteArray& f) { return replaced(f, "<CheckChild>1<", "<CheckChild>\n1<"); },
         {Option::CheckChild},
         {}},
        {"without a Dialog section the file is refused",
         [](const QByteArray& f) {
             // Both tags are renamed, so the file stays well formed and the refusal is due to the
             // absent section.
             return replaced(replaced(f, "<Dialog>", "<Options>"), "</Dialog>", "</Options>");
         },
         order,
         {Strings::load(StringId::PreferenceFileMalformed)}},
    };
    for (const Case& c : cases) {
        m_messages.clear();
        PreferenceFolder folder(c.edit(PreferenceFolder::installedFile()));
        const auto store = folder.open();
        // Tests each option both ways: a listed one must be empty, and one that is not listed must
        // have a value.
        const std::set<int> empty(c.empty.begin(), c.empty.end());
        for (int i = 0; i < Option::Count; ++i)
            EXPECT_EQ(store->GetOptionBuffer()[i].isEmpty(), empty.count(i) == 1)
                << c.what << ": option " << i;
        EXPECT_EQ(m_messages.texts(), c.messages) << c.what;
    }
}

TEST_F(PreferencesOptions, ValuesStoredIntoEmptyElementsAreKept) {
    // An element in the short form has no text to overwrite, so the save has to give it one.
    QByteArray file =
        replaced(PreferenceFolder::installedFile(), "<CheckChild>1</CheckChild>", "<CheckChild/>");
    file = replaced(file, "<AutoIndent>0</AutoIndent>", "<AutoIndent/>");
    file = replaced(file, "<WordWrapping>0</WordWrapping>", "<WordWrapping/>");
    PreferenceFolder folder(file);
    APrefDialog before;
    {
        const auto store = folder.open();
        for (int i : {Option::CheckChild, Option::AutoIndent, Option::WordWrapping}) {
            EXPECT_EQ(store->GetOptionBuffer()[i], "") << "option " << i;
            store->GetOptionBuffer()[i] = QStringLiteral("1");
        }
        // Taken after the three values are set, so it is what the file must give back. All options
        // are compared, since a value put in the wrong place would change a neighbour.
        before = store->GetOptionBuffer();
        store->SavePreference();
    }
    const auto reopened = folder.open();
    for (int i = 0; i < Option::Count; ++i)
        EXPECT_EQ(reopened->GetOptionBuffer()[i], before[i]) << "option " << i;
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join(u'|').toStdString();
}
