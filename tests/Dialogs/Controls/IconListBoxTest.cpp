/*
 * Exercises the two icon combo boxes and the icon list through their public calls. An insert is
 * given a picture index and a text, and gives back the position the entry took, while the picture
 * comes from a provider shared by the boxes or from an image table handed to the list. The
 * provider belongs to the class and not to one box, so a test that sets it has to put the previous
 * one back. Drawing is checked by grabbing a widget into an image and reading its pixels.
 */
#include "Dialogs/Controls/AListBoxWithIcon.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "platform/gui/SmileyImages.h"
#include "support/Screens.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

TEST(IconListBox, ItemsTakeTheirPictureFromTheImageListByIndex) {
    QList<int> asked;
    // SetIconProvider gives back the provider it replaces, which is kept so that the last line of
    // the test can restore it. The lambda holds a reference to a local list and must not stay
    // installed once the test returns.
    const auto previous = AIconListBox::SetIconProvider([&asked](int index) {
        asked << index;
        QPixmap picture(16, 16);
        picture.fill(index == 23 ? Qt::red : Qt::blue);
        return QIcon(picture);
    });
    AOracleIconListBox box;
    EXPECT_EQ(box.InsertTheItem(79, AOracleIconListBox::GetNoneElement()), 0);
    EXPECT_EQ(box.InsertTheItem(23, QStringLiteral("Oracle8i")), 1);
    // Both indexes were asked for in the order of the inserts, one request per insert.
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
    // The misses differ from "MySql" by case, by a trailing space, by being a mere prefix and by
    // being empty. "PostgreSQL" has to stay selected after every one of them.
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
    // A failed select returns -1 and leaves the selection alone, so GetTheItem still gives the
    // "SYS" chosen just before.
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
    // The steps share one box, so each starts where the last one ended. From SYSTEM at 2 the
    // search passes HR at 3 and wraps to SCOTT at 0. No entry begins with Q, so the selection
    // stays, and the second H comes round to HR again because it is the sole match.
    for (const auto& step : steps) {
        QTest::keyClick(&box, step.key);
        EXPECT_EQ(box.GetTheItem(), QLatin1String(step.selected));
    }
    // Other keys are the box's own.
    QTest::keyClick(&box, Qt::Key_Up);
    // Up moves one entry back from HR at 3 to SYSTEM at 2.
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

TEST(SmileyBox, NineteenPicturesInTheirOrderWithTheirCaptions) {
    ASmilyIconListBox box;
    box.FillBox();
    // The checks below read positions up to 18, so the test stops here if the count is wrong.
    ASSERT_EQ(box.count(), ASmilyIconListBox::PictureCount);
    EXPECT_EQ(box.GetElement(0), QStringLiteral("none"));
    EXPECT_EQ(box.GetElement(7), QStringLiteral("smilie"));
    EXPECT_EQ(box.GetElement(18), QString::fromUtf8("don\u00b4t know"));
    // Valid positions run from 0 to 18. Position 19 is one past the end and gives an empty string.
    EXPECT_EQ(box.GetElement(19), QString());
    // The entry at a position shows the picture of that index; the first is fully
    // transparent.
    for (int index : {0, 7, 18}) {
        EXPECT_EQ(box.itemText(index), box.GetElement(index));
        EXPECT_FALSE(box.itemIcon(index).isNull()) << index;
    }
    const QImage none = box.itemIcon(0).pixmap(16, 16).toImage();
    const QImage smile = box.itemIcon(7).pixmap(16, 16).toImage();
    EXPECT_EQ(none.pixelColor(8, 8).alpha(), 0);
    EXPECT_GT(smile.pixelColor(8, 4).alpha(), 0);
    EXPECT_EQ(SmileyImages::table.iconResourceId(0), 937);
    // Resource ids do not advance in step with the index: 937 + 18 would be 955, but index 18 has
    // 950. The table has to be asked for the id.
    EXPECT_EQ(SmileyImages::table.iconResourceId(18), 950);

    box.Disable();
    EXPECT_FALSE(box.isEnabled());
    box.Enable();
    box.resize(180, 24);
    box.show();
    box.showPopup();
    // The popup needs a pass through the event loop to be laid out and painted before it is
    // grabbed.
    QApplication::processEvents();
    grabToPng(box.view()->window(), QStringLiteral("smiley-box"));
    box.hidePopup();
    box.DeleteAllContent();
    EXPECT_EQ(box.count(), 0);
    // After the box is emptied even position 0 is out of range and gives an empty string.
    EXPECT_EQ(box.GetElement(0), QString());
}

TEST(ListBoxWithIcon, LinesKeepTheirPictureIndexAndDrawItAtTheLeft) {
    AListBoxWithIcon list;
    EXPECT_EQ(list.AddString(QStringLiteral("plain")), 0);
    EXPECT_EQ(list.AddString(QStringLiteral("smile"), 7), 1);
    EXPECT_EQ(list.InsertString(0, QStringLiteral("first"), 10), 0);
    // Position -1 appends. The lines are now first (10), plain (-1), smile (7) and last (-1).
    EXPECT_EQ(list.InsertString(-1, QStringLiteral("last")), 3);
    EXPECT_EQ(list.GetItemImage(0), 10);
    EXPECT_EQ(list.GetItemImage(1), -1);
    EXPECT_EQ(list.GetItemImage(2), 7);
    // A row that does not exist gives -1, the same answer as a line without a picture.
    EXPECT_EQ(list.GetItemImage(9), -1);
    list.SetItemImage(1, 4);
    EXPECT_EQ(list.GetItemImage(1), 4);
    // The row height is 16 before an image list is set.
    EXPECT_EQ(list.sizeHintForRow(0), 16);

    list.resize(160, 90);
    list.show();
    // Counts over the 16 by 16 square at the left end of the line, so the result lies between 0
    // and 256. The list must be visible and laid out for the line's rectangle to be meaningful.
    const auto columnInk = [&list](int row) {
        // How many pixels of the picture column of the line differ from the list's
        // background.
        const QImage picture = list.viewport()->grab().toImage();
        const QRect line = list.visualItemRect(list.item(row));
        const QColor base = list.palette().color(QPalette::Base);
        int ink = 0;
        for (int x = line.left(); x < line.left() + 16; ++x)
            for (int y = line.top(); y < line.top() + 16; ++y)
                ink += picture.pixelColor(x, y) != base ? 1 : 0;
        return ink;
    };
    // Without an image list the text starts at the left, where the picture goes later.
    const int textOnly = columnInk(2);
    list.SetImageList(&SmileyImages::table);
    EXPECT_GT(columnInk(2), 20) << "the smiling face";
    // Row 2 had text in this square before and has the picture now, so the two counts differ.
    EXPECT_NE(columnInk(2), textOnly);
    // Row 3 still has index -1. Row 1 would not do here, since it was given picture 4 above.
    EXPECT_EQ(columnInk(3), 0) << "a line without a picture keeps the column empty";
    grabToPng(&list, QStringLiteral("list-box-with-icon"));
}
