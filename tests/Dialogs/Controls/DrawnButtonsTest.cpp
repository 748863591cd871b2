/*
 * Drives check boxes, radio buttons, push buttons and the more button with synthetic mouse, key
 * and focus events, then reads back their check state, focus and clicked signals. Looks are tested
 * by painting a widget into an image and searching part of it for one exact colour. Colour
 * arithmetic is tested by value, both through a palette change and through direct calls. The last
 * test puts the kinds and states side by side in one window and saves it as a picture.
 */
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/Controls/MacButtons/AMoreButton.h"
#include "Dialogs/Controls/MacButtons/ARadioButton.h"
#include "Dialogs/Controls/MacButtons/ColorShift.h"
#include "support/Screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// grab() renders the widget off screen, so boxes that were never shown can be examined too.
QImage Shot(QWidget& widget) {
    return widget.grab().toImage();
}

// One exactly equal pixel is enough; a shade blended by antialiasing does not count. An empty
// image gives false.
bool Holds(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

// Starting at 2, the first click gives 0, the second 1 and the space key 0. The spy exists before
// SetCheck(2), so the count of 3 also proves that setting the state from code sends no clicked
// signal.
TEST(DrawnButtons, ACheckBoxTogglesOnAReleaseInsideAndIndeterminateBecomesUnchecked) {
    ACheckBox box(QStringLiteral("Cache"));
    box.resize(120, 20);
    box.show();
    QSignalSpy clicks(&box, &QAbstractButton::clicked);
    box.SetCheck(2);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(box.GetCheck(), 0);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(box.GetCheck(), 1);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.GetCheck(), 0);
    EXPECT_EQ(clicks.count(), 3);

    // Pressed inside, released outside: nothing changes and nobody is told.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(box.IsPressed(), 1);
    // A move has no button of its own, so the held left button goes into the buttons argument. The
    // box is 120 wide, which puts x = 300 well outside it. sendEvent delivers at once, so the
    // pressed state can be read on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 10), box.mapToGlobal(QPointF(300, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    EXPECT_EQ(box.IsPressed(), 0);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_EQ(box.GetCheck(), 0);
    EXPECT_EQ(clicks.count(), 3);
}

// SetCheck(1) is ignored by a plain push button, yet a mouse click still reports itself through
// the signal.
TEST(DrawnButtons, APushButtonKeepsNoCheckState) {
    AButton button;
    button.setText(QStringLiteral("OK"));
    button.SetCheck(1);
    EXPECT_EQ(button.GetCheck(), 0);
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    button.resize(80, 24);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(DrawnButtons, RadiosOfOneParentCheckOneAtATime) {
    QWidget group;
    auto* layout = new QVBoxLayout(&group);
    ARadioButton* radios[3];
    for (int i = 0; i < 3; ++i) {
        radios[i] = new ARadioButton(QStringLiteral("Radio %1").arg(i + 1));
        // The layout is already installed on the group, so adding a radio makes the group its
        // parent. That makes the three radios siblings, which the exclusive check depends on, and
        // the group deletes them.
        layout->addWidget(radios[i]);
    }
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    // Two are checked from code in turn and the third by mouse. Afterwards just radios[2] may be
    // on, whichever of the others was on before.
    radios[0]->SetCheck(1);
    radios[1]->SetCheck(1);
    QSignalSpy thirdClicks(radios[2], &QAbstractButton::clicked);
    QTest::mouseClick(radios[2], Qt::LeftButton, {}, QPoint(5, radios[2]->height() / 2));
    EXPECT_EQ(radios[0]->GetCheck(), 0);
    EXPECT_EQ(radios[1]->GetCheck(), 0);
    EXPECT_EQ(radios[2]->GetCheck(), 1);
    // A click on a checked radio keeps it checked.
    QTest::mouseClick(radios[2], Qt::LeftButton, {}, QPoint(5, radios[2]->height() / 2));
    EXPECT_EQ(radios[2]->GetCheck(), 1);
    EXPECT_EQ(thirdClicks.count(), 2);

    // Puts the check back on the first radio, so that the arrow key starts from a checked one. The
    // Down key then has to move check and focus together to radios[1] and send one click from
    // there.
    radios[0]->SetCheck(1);
    radios[2]->SetCheck(0);
    QSignalSpy secondClicks(radios[1], &QAbstractButton::clicked);
    radios[0]->setFocus();
    QTest::keyClick(radios[0], Qt::Key_Down);
    EXPECT_EQ(radios[0]->GetCheck(), 0);
    EXPECT_EQ(radios[1]->GetCheck(), 1);
    EXPECT_EQ(secondClicks.count(), 1);
    EXPECT_TRUE(radios[1]->hasFocus());

    // Focus that comes to an unchecked radio goes on to the checked one.
    radios[2]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(radios[1]->hasFocus());
}

TEST(DrawnButtons, LeftTextPutsTheGlyphAtTheRightEdge) {
    ACheckBox box(QStringLiteral("Index"));
    box.resize(100, 20);
    box.SetButtonStyle(ButtonStyle::LeftText);
    box.SetCheck(1);
    const QImage leftText = Shot(box);
    // Style 0 takes LeftText away again, so both pictures come from the same box with the same
    // size, text and state.
    box.SetButtonStyle(0);
    const QImage plain = Shot(box);
    // The glyph's frame stands in the rightmost 14 pixels with the style, in the leftmost without.
    const QColor frame = box.palette().color(QPalette::WindowText);
    // The box is 100 wide, so a strip from x = 86 with a width of 14 ends exactly at its right
    // edge.
    EXPECT_TRUE(Holds(leftText.copy(86, 0, 14, 20), frame));
    EXPECT_FALSE(Holds(plain.copy(86, 0, 14, 20), frame));
    EXPECT_TRUE(Holds(plain.copy(0, 0, 14, 20), frame));
}

// Each mid tone is the average of two palette colours, rounded down per channel. Button and Dark
// give mid: (200 + 100) / 2 = 150, (100 + 50) / 2 = 75, (50 + 21) / 2 = 35. Dark and Shadow give
// midDark: 50, 25 and 21 / 2 = 10.
TEST(DrawnButtons, APaletteChangeDerivesTheMidTonesAgain) {
    ACheckBox box(QStringLiteral("Cache"));
    box.resize(100, 20);
    QPalette colors = box.palette();
    colors.setColor(QPalette::Button, QColor(200, 100, 50));
    colors.setColor(QPalette::Dark, QColor(100, 50, 21));
    colors.setColor(QPalette::Shadow, QColor(0, 0, 0));
    box.setPalette(colors);
    EXPECT_EQ(box.GetColors().mid, QColor(150, 75, 35));
    EXPECT_EQ(box.GetColors().midDark, QColor(50, 25, 10));
    // Pressed, the box is filled with the new mid tone.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 10));
    // The picture has to be taken between press and release, since the fill is that of the pressed
    // state.
    EXPECT_TRUE(Holds(Shot(box), QColor(150, 75, 35)));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 10));
}

// The two pairs differ at the ends of the range. The static members clamp: 250 + 10 becomes 255
// and 5 - 10 becomes 0. The free functions leave such a channel as it was, so 250 and 5 stay. The
// middle channel moves by 10 in both.
TEST(DrawnButtons, BothPairsOfColourShifts) {
    const QColor bright(250, 100, 5);
    EXPECT_EQ(AButton::LightenColor(bright, 10), QColor(255, 110, 15));
    EXPECT_EQ(AButton::DarkenColor(bright, 10), QColor(240, 90, 0));
    EXPECT_EQ(LightenColor(bright, 10), QColor(250, 110, 15));
    EXPECT_EQ(DarkenColor(bright, 10), QColor(240, 90, 5));
}

TEST(DrawnButtons, TheMoreButtonTogglesThroughAHalfWayTriangle) {
    AMoreButton more;
    more.resize(40, 20);
    more.show();
    EXPECT_EQ(more.TriangleAnchor().x(), 10);
    more.setText(QStringLiteral("More"));
    // With a text the anchor is counted from the right edge of the 40 pixel wide button, which
    // gives x = 27.
    EXPECT_EQ(more.TriangleAnchor().x(), 40 - 2 - 11);
    QSignalSpy clicks(&more, &QAbstractButton::clicked);
    QTest::mouseClick(&more, Qt::LeftButton);
    EXPECT_EQ(more.GetMoreShown(), 1);
    EXPECT_EQ(more.IsJustToggled(), 1);
    EXPECT_EQ(clicks.count(), 1);
    // The half-way triangle is painted first; the final one follows by itself.
    more.grab();
    // The flag is cleared later from the event loop, so the loop has to let events run through
    // qWait. The limit of 1000 ms turns a flag that stays set into a failed check instead of a
    // hang.
    QElapsedTimer waited;
    waited.start();
    while (more.IsJustToggled() != 0 && waited.elapsed() < 1000)
        QTest::qWait(10);
    EXPECT_EQ(more.IsJustToggled(), 0);
}

// Each pass of the outer loop fills three grid rows, so the 3D look takes rows 0 to 2, the flat
// look rows 3 to 5, and the two extra buttons land in row 6. Widgets are created without a parent
// and belong to the sheet once they are in its grid.
TEST(DrawnButtons, EveryKindAndStateToPng) {
    QWidget sheet;
    sheet.setWindowTitle(QStringLiteral("Drawn buttons"));
    auto* grid = new QGridLayout(&sheet);
    int row = 0;
    for (int flat : {0, ButtonStyle::Flat}) {
        const QString look = flat ? QStringLiteral("flat") : QStringLiteral("3D");
        grid->addWidget(new QLabel(look), row, 0);
        // The loop variable is check state, label number and column offset at once: states 0, 1
        // and 2 stand in columns 1, 2 and 3.
        for (int state = 0; state < 3; ++state) {
            auto* box = new ACheckBox(QStringLiteral("Check %1").arg(state));
            box->SetButtonStyle(flat);
            box->SetCheck(state);
            grid->addWidget(box, row, 1 + state);
        }
        auto* cross = new ACheckBox(QStringLiteral("Cross"));
        cross->SetCheckStyle(ACheckBox::Cross);
        cross->SetButtonStyle(flat);
        cross->SetCheck(1);
        grid->addWidget(cross, row, 4);
        ++row;
        for (int state = 0; state < 2; ++state) {
            auto* radio = new ARadioButton(QStringLiteral("Radio %1").arg(state));
            radio->SetButtonStyle(flat);
            radio->SetCheck(state);
            grid->addWidget(radio, row, 1 + state);
        }
        auto* disabled = new ARadioButton(QStringLiteral("Disabled"));
        disabled->SetButtonStyle(flat);
        disabled->SetCheck(1);
        disabled->setEnabled(false);
        grid->addWidget(disabled, row, 3);
        auto* disabledBox = new ACheckBox(QStringLiteral("Disabled"));
        disabledBox->SetButtonStyle(flat);
        disabledBox->SetCheck(1);
        disabledBox->setEnabled(false);
        grid->addWidget(disabledBox, row, 4);
        ++row;
        auto* push = new AButton;
        push->setText(QStringLiteral("Push"));
        push->SetButtonStyle(flat);
        grid->addWidget(push, row, 1);
        auto* pushLike = new ACheckBox(QStringLiteral("Push-like"));
        pushLike->SetButtonStyle(flat | ButtonStyle::PushLike);
        pushLike->SetCheck(1);
        grid->addWidget(pushLike, row, 2);
        auto* pushOff = new ACheckBox(QStringLiteral("Push-like"));
        pushOff->SetButtonStyle(flat | ButtonStyle::PushLike);
        grid->addWidget(pushOff, row, 3);
        auto* more = new AMoreButton(QStringLiteral("More"));
        grid->addWidget(more, row, 4);
        ++row;
    }
    auto* leftText = new ACheckBox(QStringLiteral("Left text"));
    leftText->SetButtonStyle(ButtonStyle::LeftText);
    leftText->SetCheck(1);
    grid->addWidget(leftText, row, 1);
    auto* empty = new AMoreButton;
    grid->addWidget(empty, row, 2);
    sheet.resize(520, 240);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    // The look itself is not compared with anything; the test asks only that the window is exposed
    // and that grabToPng returns something not empty.
    EXPECT_FALSE(grabToPng(&sheet, QStringLiteral("drawn-buttons")).isEmpty());
}

} // namespace
