#include "Dialogs/Controls/AOracleIconListBox.h"

#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

TEST(IconListBox, ItemsTakeTheirPictureFromTheImageListByIndex) {
    QList<int> asked;
    const auto previous = AIconListBox::SetIconProvider([&asked](int index) {
        asked << index;
        QPixmap picture(16, 16);
        picture.fill(index == 23 ? Qt::red : Qt::blue);
        return QIcon(picture);
    });
    AOracleIconListBox box;
    EXPECT_EQ(box.InsertTheItem(79, AOracleIconListBox::GetNoneElement()), 0);
    EXPECT_EQ(box.InsertTheItem(23, QStringLiteral("Oracle8i")), 1);
    EXPECT_EQ(asked, (QList<int>{79, 23}));
    EXPECT_EQ(box.itemIcon(1).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    AIconListBox::SetIconProvider(previous);
}

TEST(IconListBox, WithoutAnImageListItemsShowNoPicture) {
    AOracleIconListBox box;
    box.InsertTheItem(23, QStringLiteral("Oracle8i"));
    EXPECT_TRUE(box.itemIcon(0).isNull());
}

TEST(IconListBox, SelectsOnlyAnExactMatchWithCase) {
    AOracleIconListBox box;
    EXPECT_EQ(box.GetTheActualString(), QString());
    box.InsertTheItem(79, AOracleIconListBox::GetNoneElement());
    box.InsertTheItem(47, QStringLiteral("MySql"));
    box.InsertTheItem(132, QStringLiteral("PostgreSQL"));
    box.SelectTheItem(QStringLiteral("PostgreSQL"));
    EXPECT_EQ(box.GetTheActualString(), "PostgreSQL");
    for (const char* miss : {"mysql", "MySql ", "My", ""}) {
        box.SelectTheItem(QString::fromLatin1(miss));
        EXPECT_EQ(box.GetTheActualString(), "PostgreSQL") << miss;
    }
    EXPECT_EQ(AOracleIconListBox::GetNoneElement(), "<none>");
}

TEST(IconListBox, FindsOnlyTheExactTextAndSaysWhenNothingWasSelected) {
    AOracleIconListBox box;
    box.InsertTheItem(23, QStringLiteral("SCOTT"));
    box.InsertTheItem(23, QStringLiteral("SYS"));
    EXPECT_EQ(box.FindTheItem(QStringLiteral("SYS")), 1);
    EXPECT_EQ(box.FindTheItem(QStringLiteral("sys")), -1);
    EXPECT_EQ(box.SelectTheItem(QStringLiteral("SYS")), 1);
    EXPECT_EQ(box.SelectTheItem(QStringLiteral("Scott")), -1);
    EXPECT_EQ(box.GetTheItem(), QStringLiteral("SYS"));
}

TEST(IconListBox, ALetterSelectsTheNextItemThatBeginsWithItAndWrapsRound) {
    AOracleIconListBox box;
    for (const char* name : {"SCOTT", "SYS", "SYSTEM", "HR"})
        box.InsertTheItem(23, QLatin1String(name));
    box.setCurrentIndex(0);
    box.show();
    const struct {
        Qt::Key key;
        const char* selected;
    } steps[] = {{Qt::Key_S, "SYS"},   {Qt::Key_S, "SYSTEM"}, {Qt::Key_S, "SCOTT"},
                 {Qt::Key_Q, "SCOTT"}, {Qt::Key_H, "HR"},     {Qt::Key_H, "HR"}};
    for (const auto& step : steps) {
        QTest::keyClick(&box, step.key);
        EXPECT_EQ(box.GetTheItem(), QLatin1String(step.selected));
    }
    // Other keys are the box's own.
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.GetTheItem(), QStringLiteral("SYSTEM"));
}

TEST(IconListBox, AnUppercaseBoxTurnsTypedTextIntoCapitals) {
    AOracleIconListBox box;
    box.setEditable(true);
    box.SetUppercase();
    box.show();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("scott"));
    EXPECT_EQ(box.currentText(), QStringLiteral("SCOTT"));
}
