/*
 * Drives the preferences sheet through its own widgets and compares the store's options and the
 * preference file before and after. The usual path is open, then edits on pages that showPage has
 * brought up, then pressOk or pressCancel, then optionsInFile for what a fresh store reads. The
 * first test goes through the command's entry point instead, where the sheet runs modally and is
 * answered from a callback. Tests that care about writing call backdateFile before they take
 * fileTime, so that a write shows as a different time.
 */
#include "Dialogs/Controls/ModalDriver.h"
#include "OptionsDialogFixture.h"
#include "Settings/OptionsDialog/OpenPreferencesDialog.h"
#include "platform/Language.h"
#include "support/Screens.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QStringList tabTexts(const CLBTabDemoPropSheet& sheet) {
    QStringList texts;
    for (int i = 0; i < sheet.GetTabControl()->count(); ++i)
        texts << sheet.GetTabControl()->tabText(i);
    return texts;
}

// Both ends of the range are compared, so a section is passed as its First and Last option.
bool sameSection(const APrefDialog& a, const APrefDialog& b, int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

TEST_F(OptionsDialogTest, TheOptionsCommandRunsThePreferencesSheetModally) {
    QStringList tabs;
    QString caption;
    // Has to be set up before OpenPreferencesDialog, which returns only once the sheet is closed;
    // the click on Cancel at the end closes it.
    whenModalOpens<CLBTabDemoPropSheet>([&](CLBTabDemoPropSheet* shown) {
        caption = shown->windowTitle();
        tabs = tabTexts(*shown);
        shown->GetButtons()->button(QDialogButtonBox::Cancel)->click();
    });
    OpenPreferencesDialog(nullptr);
    EXPECT_EQ(caption, "Preferences");
    EXPECT_EQ(tabs, (QStringList{"General", "Fonts and Colors", "Editor"}));
}

TEST_F(OptionsDialogTest, OkWithOnlyTheGeneralPageShownSavesTheGeneralSectionAndWritesTheFile) {
    const APrefDialog before = currentOptions();
    backdateFile();
    const QDateTime written = fileTime();
    open();
    auto* date = control<QLineEdit>(General, QStringLiteral("edit1500"));
    // With the old text selected, the typed keys replace it; otherwise they would be added to it.
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("YYYY-MM-DD"));
    pressOk();

    EXPECT_NE(fileTime(), written);
    EXPECT_EQ(activations, 1);
    const APrefDialog inFile = optionsInFile();
    EXPECT_EQ(inFile[Option::OracleDateFormat], "YYYY-MM-DD");
    // The two pages that were not shown must keep their options, in the file and in the store.
    EXPECT_TRUE(sameSection(inFile, before, Option::FontsAndColorsFirst, Option::EditorLast));
    EXPECT_TRUE(sameSection(currentOptions(), before, Option::FontsAndColorsFirst, Option::EditorLast));
}

TEST_F(OptionsDialogTest, EachShownPageIsCopiedSavedAndAppliedInPageOrder) {
    option(Option::OracleDateFormat) = QStringLiteral("old");
    option(Option::OutputFontHeight) = QStringLiteral("10");
    option(Option::TabSize) = QStringLiteral("4");
    QStringList seen;
    store->SetActivateHandler([&] {
        seen << option(Option::OracleDateFormat) + u' ' + option(Option::OutputFontHeight) + u' ' +
                    option(Option::TabSize);
    });
    open();
    control<QLineEdit>(General, QStringLiteral("edit1500"))->setText(QStringLiteral("new"));
    // Editor is shown before FontsAndColors, so the page order found below cannot come from the
    // order of the visits.
    showPage(Editor);
    control<QLineEdit>(Editor, QStringLiteral("edit1492"))->setText(QStringLiteral("8"));
    showPage(FontsAndColors);
    control<QComboBox>(FontsAndColors, QStringLiteral("combo1123"))->setCurrentText(QStringLiteral("20"));
    pressOk();
    // From "old 10 4", each activation sees one more page: first the date, then the font height,
    // then the tab size. A page is thus applied before the next one is copied.
    EXPECT_EQ(seen, (QStringList{"new 10 4", "new 20 4", "new 20 8"}));
    const APrefDialog inFile = optionsInFile();
    EXPECT_EQ(inFile[Option::TabSize], "8");
    EXPECT_EQ(inFile[Option::OutputFontHeight], "20");
}

TEST_F(OptionsDialogTest, CancelLeavesTheOptionsAndTheFileAlone) {
    // Set before the snapshot, so that only what the sheet does later can show as a difference.
    for (int i = Option::FirstSourceType; i <= Option::LastSourceType; ++i)
        option(i) = QStringLiteral("0");
    const APrefDialog before = currentOptions();
    backdateFile();
    const QDateTime written = fileTime();
    const QByteArray contents = fileContents();
    open();
    control<QLineEdit>(General, QStringLiteral("edit1500"))->setText(QStringLiteral("changed"));
    showPage(Editor);
    click(Editor, QStringLiteral("button1000"));
    click(Editor, QStringLiteral("radio1103"));
    pressCancel();

    EXPECT_TRUE(sameSection(currentOptions(), before, Option::GeneralFirst, Option::EditorLast));
    // A rewrite with the same bytes would show only in the time, so both time and contents are
    // compared.
    EXPECT_EQ(fileTime(), written);
    EXPECT_EQ(fileContents(), contents);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(messages.count(), 0);
}

// Pictures of the three pages, in English and German, for a person to look at.
TEST_F(OptionsDialogTest, ScreensOfThePages) {
    const char* pages[] = {"general", "fonts-and-colors", "editor"};
    // The destructor also runs when the ASSERT below leaves the test early, so later tests do not
    // run in German.
    struct EnglishAgain {
        ~EnglishAgain() { Language::uninstall(); }
    } english;
    for (const char* language : {"en", "de"}) {
        if (QByteArray(language) == "de") {
            ASSERT_TRUE(Language::install(QStringLiteral("GERMAN")));
        }
        open();
        // The page number also indexes the names above, which must therefore stay in the order of
        // Page.
        for (int page = General; page <= Editor; ++page) {
            showPage(Page(page));
            grabToPng(sheet.get(), QStringLiteral("options-%1-%2")
                                       .arg(QString::fromLatin1(pages[page]), QString::fromLatin1(language)));
        }
        pressCancel();
    }
}
