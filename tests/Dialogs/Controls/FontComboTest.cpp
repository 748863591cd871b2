#include "Dialogs/Controls/CFontCombo.h"

#include <QCollator>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(box.currentIndex(), box.findText(prefix, Qt::MatchStartsWith));
    EXPECT_TRUE(box.currentText().startsWith(prefix, Qt::CaseInsensitive));

    box.setCurrentIndex(box.count() - 1);
    EXPECT_FALSE(box.SelectPrefix(QStringLiteral("No Such Font Family")));
    EXPECT_EQ(box.currentIndex(), box.count() - 1);
}

TEST(FontCombo, TypedTextCountsOnlyWhenItNamesAnEntry) {
    CFontCombo box;
    box.Initialize();
    const QString family = box.itemText(0);
    box.lineEdit()->setText(family.toUpper());
    EXPECT_EQ(box.GetSelectedEntry(), family);
    box.lineEdit()->setText(QStringLiteral("No Such Font Family"));
    EXPECT_EQ(box.GetSelectedEntry(), QString());
}
