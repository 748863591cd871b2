/*
 * Checks how a gradient is cut into bands of one colour each, from the plain two-colour case
 * through several colours and shifts to painting on a device. Most checks look at the list of
 * bands directly: their number, their summed length and the colours at chosen places. The last
 * test paints into an image and a one-bit bitmap and reads the pixels back. It also checks how
 * distances along the gradient turn into rectangles for a direction.
 */
#include "Dialogs/Controls/TrayBalloon/CGradient.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// Equals the requested length only if rounding the single bands neither lost nor added a pixel.
int totalLength(const CGradElements& bands) {
    return std::accumulate(bands.begin(), bands.end(), 0,
                           [](int sum, const CGradElement& b) { return sum + b.length; });
}

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// The number of bands is the smallest of the length, the largest channel difference and the limit,
// but at least 1. Black to white over 1000 pixels gives 255 bands, or 236 with that limit; a
// difference of 3 over 90 pixels gives 3.
TEST(Gradient, TwoColourBandsFollowTheLengthTheDifferenceAndTheLimit) {
    const struct {
        QRgb first, second;
        int length;
        unsigned limit;
        std::size_t bands;
    } cases[] = {
        {qRgb(10, 20, 30), qRgb(10, 20, 30), 100, CGradient::NoColorLimit, 1},
        {Black, White, 100, CGradient::NoColorLimit, 100},
        {Black, White, 50, CGradient::NoColorLimit, 50},
        {Black, White, 1000, CGradient::NoColorLimit, 255},
        {Black, White, 1000, 236, 236},
        {Black, qRgb(0, 0, 3), 90, CGradient::NoColorLimit, 3},
    };
    const CGradient gradient;
    for (const auto& c : cases) {
        CGradElements bands;
        // The end of -1 asks for the whole length, as the summed length below confirms.
        gradient.CalcGradient(bands, c.first, c.second, c.length, 0, -1, c.limit);
        EXPECT_EQ(bands.size(), c.bands) << c.length << " " << c.limit;
        EXPECT_EQ(totalLength(bands), c.length);
        EXPECT_EQ(bands.front().color, c.first);
    }
    CGradElements fifty;
    gradient.CalcGradient(fifty, Black, White, 50, 0, -1, CGradient::NoColorLimit);
    // Each of the 50 bands adds 255 / 50 = 5.1, and the fraction is cut off: band 1 has 5, band 10
    // has 51 and band 49 has 249 from 249.9.
    EXPECT_EQ(qRed(fifty[1].color), 5);
    EXPECT_EQ(qRed(fifty[10].color), 51);
    EXPECT_EQ(qRed(fifty.back().color), 249); // one step short of white: the next step starts there
    CGradElements thousand;
    gradient.CalcGradient(thousand, Black, White, 1000, 0, -1, CGradient::NoColorLimit);
    // A band is 1000 / 255 = 3.92 pixels wide on average. The borders are cut to whole pixels, 3
    // and 7, which makes the first two bands 3 and 4 long.
    EXPECT_EQ(thousand[0].length, 3);
    EXPECT_EQ(thousand[1].length, 4);
    // A part of the gradient: the bands cut to it.
    CGradElements part;
    gradient.CalcGradient(part, Black, White, 100, 10, 20, CGradient::NoColorLimit);
    EXPECT_EQ(part.size(), 10u);
    EXPECT_EQ(qRed(part.front().color), int(10 * 2.55));
}

TEST(Gradient, SharesAreRescaledAndSeveralColoursSplitTheLength) {
    CGradient gradient;
    // Three colours make two steps, each with half of the 100 percent. A fourth colour makes three
    // equal shares, and the stretches 1, 1, 2 are scaled by their sum of 4 to 25, 25 and 50.
    gradient.SetGradientColorsX({Black, White, Black});
    EXPECT_EQ(gradient.Shares(), std::vector<double>({50.0, 50.0}));
    gradient.AddColor(White);
    ASSERT_EQ(gradient.Shares().size(), 3u);
    EXPECT_NEAR(gradient.Shares()[2], 100.0 / 3, 1e-9);
    gradient.SetColorsStretch({1, 1, 2});
    EXPECT_EQ(gradient.Shares(), std::vector<double>({25.0, 25.0, 50.0}));

    CGradient three;
    three.SetGradientColorsX({Black, White, Black});
    CGradElements bands;
    three.CalcMultiGradient(bands, 200, 0, -1, CGradient::NoColorLimit);
    EXPECT_EQ(totalLength(bands), 200);
    EXPECT_EQ(bands.size(), 200u);
    // Each step gets 100 of the 200 pixels and 100 bands, so index 100 opens the second step.
    EXPECT_EQ(bands[100].color, White); // the second step starts at the second colour
    // A colour limit is shared between the steps.
    CGradElements limited;
    three.CalcMultiGradient(limited, 1000, 0, -1, 236);
    EXPECT_LE(limited.size(), 236u);

    std::int64_t first = 0, second = 0;
    // A gradient without colours reports -1, which no QRgb can equal in 64 bits. With three
    // colours the second value is the middle one, not the last.
    CGradient().GetGradientColors(first, second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    three.GetGradientColors(first, second);
    EXPECT_EQ(first, std::int64_t(Black));
    EXPECT_EQ(second, std::int64_t(White));
}

TEST(Gradient, AShiftOfWholeLengthsIsNoShiftAndOtherShiftsRotate) {
    CGradient gradient;
    gradient.SetGradientColorsX({Black, White});
    CGradElements plain;
    gradient.CalcShiftedGradient(plain, 0, 100, 0, -1, CGradient::NoColorLimit);
    for (int shift : {100, 200, -100}) {
        CGradElements shifted;
        gradient.CalcShiftedGradient(shifted, shift, 100, 0, -1, CGradient::NoColorLimit);
        ASSERT_EQ(shifted.size(), plain.size()) << shift;
        for (std::size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(shifted[i].color, plain[i].color);
    }
    CGradElements rotated;
    gradient.CalcShiftedGradient(rotated, 30, 100, 0, -1, CGradient::NoColorLimit);
    EXPECT_EQ(totalLength(rotated), 100);
    // Bands are one pixel long here, so a shift of 30 moves the old start to index 30 and brings
    // the old band 70 to the front.
    EXPECT_EQ(rotated.front().color, plain[70].color);
    EXPECT_EQ(rotated[30].color, plain[0].color);
}

TEST(Gradient, DrawingFillsTheDirectionsAndALowDepthDeviceGetsTheFirstColour) {
    CGradient gradient;
    gradient.SetGradientColorsX({qRgb(155, 203, 143), qRgb(155, 203, 143), White});
    gradient.SetDirection(CGradient::RightToLeft);
    QImage image(100, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The painter lives in its own block, so it has finished before the image is read.
        QPainter painter(&image);
        gradient.DrawLinearGradient(painter, image.rect());
    }
    // Right half plain green, the left half fading to white at the left edge.
    EXPECT_EQ(image.pixel(99, 5), qRgb(155, 203, 143));
    EXPECT_EQ(image.pixel(51, 5), qRgb(155, 203, 143));
    EXPECT_GT(qRed(image.pixel(0, 5)), 250);

    gradient.SetDirection(CGradient::BottomToTop);
    // Distances are measured from the bottom edge here: 2 to 5 in a height of 10 covers y = 5 up
    // to, but not including, y = 8.
    EXPECT_EQ(gradient.ConvertToReal(QRect(0, 0, 100, 10), 2, 5), QRect(0, 5, 100, 3));
    gradient.SetDirection(CGradient::LeftToRight);
    EXPECT_EQ(gradient.ConvertToReal(QRect(10, 0, 100, 10), 2, -1), QRect(12, 0, 98, 10));

    // A one-bit device: all of it the first colour, no dithered greys.
    QBitmap bitmap(20, 4);
    bitmap.fill(Qt::color1);
    CGradient whiteToBlack;
    whiteToBlack.SetGradientColorsX({White, Black});
    {
        QPainter painter(&bitmap);
        whiteToBlack.DrawLinearGradient(painter, bitmap.rect());
    }
    const QImage bits = bitmap.toImage();
    const QRgb filled = bits.pixel(0, 0);
    // A second bitmap with the same fill shows what an unpainted pixel looks like, so a bitmap
    // that was never painted cannot pass as evenly coloured.
    QBitmap untouched(20, 4);
    untouched.fill(Qt::color1);
    EXPECT_NE(filled, untouched.toImage().pixel(0, 0)) << "the first colour was painted";
    for (int x = 0; x < bits.width(); ++x)
        EXPECT_EQ(bits.pixel(x, 1), filled) << x;
}

} // namespace
