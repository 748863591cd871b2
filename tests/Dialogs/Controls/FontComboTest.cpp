/*
 * Exercises the font combo box against the fonts of the running system and against made-up faces
 * added by hand. The tests fill the box with Initialize and then check its list, its lookups by
 * typed text, the group of recently used fonts at the top, and the preview beside the open popup.
 * The expected order and recent entries are read back from the rows themselves. Some tests need
 * particular system fonts, or a window that can become active.
 */
#include "Dialogs/Controls/CFontCombo.h"
#include "support/Screens.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Keeps row order and duplicates, so the result can be tested for sorting as it stands.
QStringList entries(const QComboBox& box) {
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names << box.itemText(i);
    return names;
}

} // namespace

TEST(FontCombo, ListsTheSystemsFamiliesInCollationOrder) {
    CFontCombo box;
    box.Initialize();
    const QStringList names = entries(box);
    ASSERT_FALSE(names.isEmpty());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator serves as the less-than test, so neighbours that differ only in case count as
    // sorted.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), collator)) << names.join(", ").toStdString();
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const QString& f) {
        return !QFontDatabase::isFixedPitch(f);
    })) << "the full list has proportional fonts too";
}

TEST(FontCombo, TheFixedSizedListHasOnlyFixedPitchFonts) {
    CFontCombo box;
    box.SetOnlyFixedSized(1);
    box.Initialize();
    const QStringList names = entries(box);
    ASSERT_FALSE(names.isEmpty()) << "this system has no fixed-pitch font";
    for (const QString& family : names)
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
}

TEST(FontCombo, SelectsTheFirstEntryThatBeginsWithTheTextIgnoringCase) {
    CFontCombo box;
    box.Initialize();
    const QString first = box.itemText(0);
    const QString prefix = first.left(3).toLower();
    ASSERT_TRUE(box.SelectPrefix(prefix));
    // The prefix is cut from entry 0 and lowercased, so the first match is that entry. findText
    // ignores case too unless told otherwise.
    EXPECT_EQ(box.currentIndex(), box.findText(prefix, Qt::MatchStartsWith));
    EXPECT_TRUE(box.currentText().startsWith(prefix, Qt::CaseInsensitive));

    // Starts from the last row, so that a failed search which reset the selection to the first row
    // or to none would show, unless the list had a single row.
    box.setCurrentIndex(box.count() - 1);
    EXPECT_FALSE(box.SelectPrefix(QStringLiteral("No Such Font Family")));
    EXPECT_EQ(box.currentIndex(), box.count() - 1);
}

TEST(FontCombo, TypedTextCountsOnlyWhenItNamesAnEntry) {
    CFontCombo box;
    box.Initialize();
    const QString family = box.itemText(0);
    // Typing in capitals must return the entry in its own spelling, not the text as typed.
    box.lineEdit()->setText(family.toUpper());
    EXPECT_EQ(box.GetSelectedEntry(), family);
    box.lineEdit()->setText(QStringLiteral("No Such Font Family"));
    EXPECT_EQ(box.GetSelectedEntry(), QString());
}

namespace {

// Reads from row 0 and stops at the first row that is not marked RecentEntry, so it sees the group
// only while it stands unbroken at the top.
QStringList recentGroup(const CFontCombo& box) {
    QStringList names;
    for (int i = 0; i < box.count() && box.itemData(i).toInt() == CFontCombo::RecentEntry; ++i)
        names << box.itemText(i);
    return names;
}

} // namespace

// Seven faces are used in turn but six are kept, so Face 1 falls out. The count grows by exactly
// 6, which shows that recent entries are added rows and the fonts keep their places below.
TEST(FontCombo, TheRecentGroupKeepsTheSixNewestFontsNewestFirst) {
    CFontCombo box;
    for (int i = 1; i <= 7; ++i)
        box.AddFont(QStringLiteral("Face %1").arg(i), CFontCombo::TrueType);
    box.Initialize();
    const int fonts = box.count();
    for (int i = 1; i <= 7; ++i)
        box.SetFontInUse(QStringLiteral("Face %1").arg(i));
    EXPECT_EQ(recentGroup(box), QStringList({"Face 7", "Face 6", "Face 5", "Face 4", "Face 3", "Face 2"}));
    EXPECT_FALSE(box.IsFontInUse(QStringLiteral("Face 1")));
    EXPECT_EQ(box.count(), fonts + 6);
    box.resize(260, 24);
    box.show();
    box.showPopup();
    QTest::qWait(50);
    grabToPng(box.view()->window(), QStringLiteral("font-combo-recent"));
    box.hidePopup();

    // Chosen again: to the top of the group, and selected.
    box.SetFontInUse(QStringLiteral("Face 4"));
    // Face 4 moves from fourth place to first and is not entered twice; the others keep their
    // order.
    EXPECT_EQ(recentGroup(box), QStringList({"Face 4", "Face 7", "Face 6", "Face 5", "Face 3", "Face 2"}));
    EXPECT_EQ(box.currentIndex(), 0);
    // Not a font of the table: nothing.
    box.SetFontInUse(QStringLiteral("No Such Face"));
    EXPECT_EQ(recentGroup(box).size(), 6);
}

TEST(FontCombo, AFontWhoseNameBeginsAnotherKeepsItsOwnRecentEntry) {
    CFontCombo box;
    box.Initialize();
    const QString shorter = QStringLiteral("DejaVu Sans"), longer = QStringLiteral("DejaVu Sans Mono");
    ASSERT_GE(box.findText(shorter, Qt::MatchExactly), 0) << "needs the DejaVu fonts";
    ASSERT_GE(box.findText(longer, Qt::MatchExactly), 0);
    box.SetFontInUse(shorter);
    box.SetFontInUse(longer); // "DejaVu Sans Mono" now stands above "DejaVu Sans"
    // By now the longer name stands above the shorter one. A search by beginning for "DejaVu Sans"
    // would stop at "DejaVu Sans Mono" and move the wrong entry, so the lookup must compare whole
    // names.
    box.SetFontInUse(shorter);
    EXPECT_EQ(recentGroup(box), QStringList({shorter, longer}));
    EXPECT_TRUE(box.IsFontInUse(longer));
    box.SetFontInUse(longer);
    EXPECT_EQ(recentGroup(box), QStringList({longer, shorter}));
    // Both stay in the alphabetical part too.
    int below = 0;
    // Rows 0 and 1 are the two recent entries, so the count starts below them.
    for (int i = 2; i < box.count(); ++i)
        below += box.itemText(i) == shorter || box.itemText(i) == longer ? 1 : 0;
    EXPECT_EQ(below, 2);
}

TEST(FontCombo, LeavingWithAnUnknownNamePutsBackTheSavedText) {
    QWidget window;
    auto* box = new CFontCombo(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    box->Initialize();
    box->setCurrentIndex(0);
    const QString saved = box->currentText();
    window.show();
    window.activateWindow();
    // Focus events reach the box only in an active window, and the saved text depends on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::qWait(10);
    box->lineEdit()->setText(QStringLiteral("No Such Font Family"));
    other->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(box->currentText(), saved);
}

TEST(FontCombo, ThePreviewShowsANewSelectionOnceAndNothingForAnItemScrolledAway) {
    CFontCombo box;
    // The numbers are padded to two digits, so Face 02 sorts before Face 10.
    for (int i = 1; i <= 40; ++i)
        box.AddFont(QStringLiteral("Face %1").arg(i, 2, 10, QLatin1Char('0')), 0);
    box.Initialize();
    box.show();
    box.showPopup();
    QTest::qWait(50);
    QAbstractItemView* list = box.view();
    list->setCurrentIndex(box.model()->index(2, 0));
    box.UpdatePreview();
    EXPECT_EQ(box.Preview().Text(), box.itemText(2));
    EXPECT_EQ(box.Preview().Shown(), 1);
    box.UpdatePreview();
    EXPECT_EQ(box.Preview().Shown(), 1); // the same font again: no new preview
    // Scrolled out of the visible part: no preview for it.
    list->setCurrentIndex(box.model()->index(39, 0));
    // Making row 39 current scrolls the list to it, so the scroll back to the top has to come
    // afterwards to leave the current row out of sight.
    list->scrollToTop();
    box.UpdatePreview();
    EXPECT_EQ(box.Preview().Text(), box.itemText(2));
    box.hidePopup();
    EXPECT_FALSE(box.Preview().isVisible());
}
