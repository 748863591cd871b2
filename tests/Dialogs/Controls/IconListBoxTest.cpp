#include "Dialogs/Controls/AOracleIconListBox.h"

#include <QPixmap>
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
