#include "Dialogs/Controls/CColorBtn.h"
#include "Dialogs/Controls/CFontCombo.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "OptionsDialogFixture.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

namespace {

QStringList entries(const QComboBox* box) {
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

// "Courier" where a family of that name is installed; elsewhere (most Linux systems) the family
// that the font system shows for "Courier".
QString courierIn(const QStringList& families) {
    for (const QString& family : families) {
        if (family.startsWith(QStringLiteral("Courier"), Qt::CaseInsensitive))
            return family;
    }
    return QFontInfo(QFont(QStringLiteral("Courier"))).family();
}

} // namespace

TEST_F(OptionsDialogTest, TheHeightListsOfferFifteenSizesAndFallBackToTwelve) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {{"15", "12"}, {"1", "10"}, {"2", "20"}, {"30", "30"}, {"8", "8"}, {"big", "12"}};
    for (const Case& c : cases) {
        option(Option::OutputFontHeight) = QString::fromLatin1(c.stored);
        option(Option::EditorFontHeight) = QString::fromLatin1(c.stored);
        open();
        showPage(FontsAndColors);
        for (const char* list : {"combo1123", "combo1127"}) {
            auto* box = control<QComboBox>(FontsAndColors, QString::fromLatin1(list));
            EXPECT_EQ(box->currentText(), c.shown) << list << " " << c.stored;
            EXPECT_EQ(entries(box), (QStringList{"8", "9", "10", "11", "12", "13", "14", "16", "18", "20",
                                                 "22", "24", "26", "28", "30"}));
            EXPECT_FALSE(box->isEditable());
        }
        pressOk();
        EXPECT_EQ(option(Option::OutputFontHeight), c.shown);
        EXPECT_EQ(option(Option::EditorFontHeight), c.shown);
    }
}

TEST_F(OptionsDialogTest, AFontThatIsNotInstalledShowsCourier) {
    option(Option::OutputFontType) = QStringLiteral("Font Nobody Has");
    option(Option::EditorFontType) = QStringLiteral("Font Nobody Has");
    open();
    showPage(FontsAndColors);
    auto* output = control<CFontCombo>(FontsAndColors, QStringLiteral("combo1122"));
    auto* editor = control<CFontCombo>(FontsAndColors, QStringLiteral("combo1126"));
    const QString outputCourier = courierIn(entries(output));
    const QString editorCourier = courierIn(entries(editor));
    ASSERT_GE(output->findText(outputCourier), 0) << outputCourier.toStdString();
    EXPECT_EQ(output->currentText(), outputCourier);
    EXPECT_EQ(editor->currentText(), editorCourier);
    pressOk();
    EXPECT_EQ(option(Option::OutputFontType), outputCourier);
    EXPECT_EQ(option(Option::EditorFontType), editorCourier);
}

TEST_F(OptionsDialogTest, AStoredFontNameSelectsTheFirstEntryItBeginsIgnoringCase) {
    open();
    showPage(FontsAndColors);
    const QStringList families = entries(control<CFontCombo>(FontsAndColors, QStringLiteral("combo1122")));
    ASSERT_FALSE(families.isEmpty());
    const QString wanted = families.last();
    const QString stored = wanted.left(wanted.size() - 1).toUpper();
    const auto first = std::find_if(families.begin(), families.end(), [&](const QString& f) {
        return f.startsWith(stored, Qt::CaseInsensitive);
    });
    pressCancel();

    option(Option::OutputFontType) = stored;
    open();
    showPage(FontsAndColors);
    EXPECT_EQ(control<CFontCombo>(FontsAndColors, QStringLiteral("combo1122"))->currentText(), *first);
}

TEST_F(OptionsDialogTest, TheEditorFontBoxListsOnlyFixedPitchFonts) {
    open();
    showPage(FontsAndColors);
    const QStringList output = entries(control<CFontCombo>(FontsAndColors, QStringLiteral("combo1122")));
    const QStringList editor = entries(control<CFontCombo>(FontsAndColors, QStringLiteral("combo1126")));
    ASSERT_FALSE(editor.isEmpty());
    for (const QString& family : editor) {
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
        EXPECT_TRUE(output.contains(family)) << family.toStdString();
    }
    EXPECT_TRUE(std::any_of(output.begin(), output.end(),
                            [](const QString& f) { return !QFontDatabase::isFixedPitch(f); }));
}

TEST_F(OptionsDialogTest, TypedTextThatNamesNoFontLeavesTheFontAsItWas) {
    open();
    showPage(FontsAndColors);
    const QString before = option(Option::OutputFontType);
    auto* box = control<CFontCombo>(FontsAndColors, QStringLiteral("combo1122"));
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Zz No Such Face"));
    pressOk();
    EXPECT_EQ(option(Option::OutputFontType), before);
}

TEST_F(OptionsDialogTest, TheSyntaxColoursAreShownAndStoredAsDecimalColourValues) {
    const char* stored[] = {"255", "65280", "16711680", "not a colour", "8421504", "-1"};
    for (int i = 0; i < 6; ++i)
        option(Option::Comments + i) = QString::fromLatin1(stored[i]);
    open();
    showPage(FontsAndColors);
    const QColor shown[] = {QColor(255, 0, 0), QColor(0, 255, 0),     QColor(0, 0, 255),
                            QColor(0, 0, 0),   QColor(128, 128, 128), QColor(255, 255, 255)};
    for (int i = 0; i < 6; ++i) {
        auto* button = control<CColorBtn>(FontsAndColors, QStringLiteral("button%1").arg(1000 + i));
        const QImage swatch = button->icon().pixmap(button->iconSize()).toImage();
        EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), shown[i]) << i;
    }

    whenModalOpens<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    QTest::mouseClick(control<CColorBtn>(FontsAndColors, QStringLiteral("button1001")), Qt::LeftButton);
    pressOk();
    const char* written[] = {"255", "5649426", "16711680", "0", "8421504", "-1"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(option(Option::Comments + i), written[i]) << i;
}
