/*
 * Compares what a bitmap button paints with the picture files for its four states, pixel by pixel.
 * Picture() loads the expected image from the file, Shown() grabs the real one from the widget,
 * and the tests drive the button through focus, press and disabling between the grabs. The Window
 * helper supplies a second button, so that the first can be seen without the focus.
 */
#include "Dialogs/Controls/BitmapButton.h"

#include "support/Screens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QImage Picture(BitmapButton::State state) {
    return QPixmap(BitmapButton::PictureFile(QStringLiteral("mappe"), state))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage Shown(BitmapButton& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A window with the button and a second control to take the focus from it.
struct Window {
    Window() {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(button = new BitmapButton(&widget));
        layout->addWidget(other = new BitmapButton(&widget));
        EXPECT_TRUE(button->AutoLoad(QStringLiteral("mappe")));
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        // Without this the button under test might hold the focus after show() and not start in
        // its Up state.
        other->setFocus();
    }
    QWidget widget;
    BitmapButton* button;
    BitmapButton* other;
};

TEST(BitmapButton, TheFolderCaptionHasFourPicturesOfTheButtonsSize) {
    const QImage up = Picture(BitmapButton::Up);
    ASSERT_FALSE(up.isNull());
    for (BitmapButton::State state : {BitmapButton::Down, BitmapButton::Focused, BitmapButton::Disabled}) {
        const QImage picture = Picture(state);
        EXPECT_EQ(picture.size(), up.size()) << state;
        EXPECT_NE(picture, up) << state;
    }
    Window window;
    // The size comes from the picture, and the layout must not have stretched the button beyond
    // it.
    EXPECT_EQ(window.button->size(), up.size());
    // The four side by side, to look at.
    QWidget strip;
    auto* row = new QHBoxLayout(&strip);
    for (BitmapButton::State state :
         {BitmapButton::Up, BitmapButton::Down, BitmapButton::Focused, BitmapButton::Disabled}) {
        auto* label = new QLabel(&strip);
        label->setPixmap(QPixmap::fromImage(Picture(state)).scaled(up.size() * 4));
        row->addWidget(label);
    }
    grabToPng(&strip, QStringLiteral("bitmap-button-mappe"));
}

TEST(BitmapButton, EachStateShowsItsPictureAndDisabledWinsOverPressedAndFocused) {
    Window window;
    BitmapButton& button = *window.button;
    EXPECT_EQ(Shown(button), Picture(BitmapButton::Up));
    button.setFocus();
    EXPECT_EQ(Shown(button), Picture(BitmapButton::Focused));
    QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
    EXPECT_EQ(Shown(button), Picture(BitmapButton::Down));
    // Disabled while the left button is still held down on it, so the Disabled picture has to
    // replace the Down one.
    button.setEnabled(false);
    EXPECT_EQ(Shown(button), Picture(BitmapButton::Disabled));
    // A disabled widget gets no mouse input, so it is enabled again before the release that ends
    // the press.
    button.setEnabled(true);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
    window.other->setFocus();
    EXPECT_EQ(Shown(button), Picture(BitmapButton::Up));
}

TEST(BitmapButton, ACaptionWithoutPicturesDrawsNothing) {
    QWidget window;
    window.setAutoFillBackground(true);
    auto* button = new BitmapButton(&window);
    EXPECT_FALSE(button->AutoLoad(QStringLiteral("nosuchcaption")));
    EXPECT_TRUE(button->CurrentPicture().isNull());
    // With no picture to take a size from, the button gets one by hand; pixel (8, 8) below is the
    // middle of it.
    button->resize(16, 16);
    window.resize(40, 40);
    window.show();
    const QImage shown = Shown(*button);
    EXPECT_EQ(shown.pixelColor(8, 8), window.palette().color(QPalette::Window));
}

} // namespace
