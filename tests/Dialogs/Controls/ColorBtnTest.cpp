/*
 * Checks how colours are stored, picked and shown. ColorValue turns decimal text into a 32-bit
 * number with red in the lowest byte and back again; the colour button and the label take that
 * same number. The picker tests set up their answer to the modal dialog first and then click.
 */
#include "Dialogs/Controls/CColorBtn.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/ColorValue.h"
#include "Dialogs/Controls/ModalDriver.h"

#include <QColorDialog>
#include <QTest>
#include <gtest/gtest.h>

TEST(ColorValue, ReadsAndWritesTheDecimalWindowsColourValue) {
    struct Case {
        const char* text;
        QColor color;
        const char* written;
    };
    // Blue, for instance, is 255 * 65536 = 16711680. Text that is no number reads as 0, a trailing
    // space is ignored, and -1 reads as white but is written back as -1, not as an unsigned
    // number.
    const Case cases[] = {
        {"255", QColor(255, 0, 0), "255"},
        {"65280", QColor(0, 255, 0), "65280"},
        {"16711680", QColor(0, 0, 255), "16711680"},
        {"8421504", QColor(128, 128, 128), "8421504"},
        {"blue", QColor(0, 0, 0), "0"},
        {"", QColor(0, 0, 0), "0"},
        {"255 ", QColor(255, 0, 0), "255"},
        {"-1", QColor(255, 255, 255), "-1"},
    };
    for (const Case& c : cases) {
        const quint32 value = ColorValue::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(ColorValue::toQColor(value), c.color) << c.text;
        EXPECT_EQ(ColorValue::format(value), c.written) << c.text;
    }
    EXPECT_EQ(ColorValue::fromQColor(QColor(1, 2, 3)), 0x030201u);
}

TEST(ColorBtn, AClickLetsTheUserChooseAColour) {
    CColorBtn button;
    button.SetColor(255);
    // Must be registered before the click, which does not return until the modal dialog is closed.
    whenModalOpens<QColorDialog>([](QColorDialog* dialog) {
        EXPECT_EQ(dialog->currentColor(), QColor(255, 0, 0));
        dialog->setCurrentColor(QColor(0, 128, 255));
        dialog->accept();
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    // Blue 255, green 128 and red 0, from the highest byte to the lowest: 0xff, 0x80, 0x00.
    EXPECT_EQ(button.GetColor(), 0xff8000u);
    EXPECT_EQ(button.icon().pixmap(button.iconSize()).toImage().pixelColor(10, 7), QColor(0, 128, 255));
}

TEST(ColorBtn, CancellingThePickerKeepsTheColour) {
    CColorBtn button;
    button.SetColor(65280);
    whenModalOpens<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->reject();
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.GetColor(), 65280u);
}

TEST(Label, ShowsItsTextInTheGivenColour) {
    CLabel label(QStringLiteral("note"));
    label.SetTextColor(255);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}
