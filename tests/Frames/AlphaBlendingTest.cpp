/*
 * Drags the dialog's slider by code and reads the registry before and after the release, when the
 * client's tint must agree with the stored text as well.
 */
#include "Frames/AAlphaBlendingDlg.h"
#include "Frames/CMDIClient.h"
#include "Settings/ARegKey.h"

#include <QSlider>
#include <gtest/gtest.h>

namespace {

QString storedAlpha() {
    QString text;
    RegReadString(HKEY_CURRENT_USER, QStringLiteral("Software\\Korvane"), QStringLiteral("AlphaBlending"),
                  text);
    return text;
}

TEST(AlphaBlendingTest, TheSliderWritesTheTintOnlyWhenItIsLetGo) {
    CMDIClient client;
    client.SetKorvaneColor(60);
    AAlphaBlendingDlg dialog(&client);
    QSlider* slider = dialog.GetSlider();
    EXPECT_EQ(slider->value(), 40);
    // The top of the slider is its lowest position.
    EXPECT_TRUE(slider->invertedAppearance());
    // Position and tint add up to 100: the client's 60 puts the slider at 40, and position 25 is
    // stored as "75".
    const struct {
        int position;
        const char* written;
        int alpha;
    } moves[] = {{slider->minimum(), "100", 100}, {slider->maximum(), "0", 0}, {25, "75", 75}};
    for (const auto& move : moves) {
        const QString before = storedAlpha();
        // While the slider counts as held down, setValue is a step of a drag; setSliderDown(false)
        // is the release that stores the value.
        slider->setSliderDown(true);
        slider->setValue(move.position);
        EXPECT_EQ(storedAlpha(), before) << "nothing before the release";
        slider->setSliderDown(false);
        EXPECT_EQ(storedAlpha(), QLatin1String(move.written));
        EXPECT_EQ(client.GetKorvaneColor(), move.alpha);
    }
}

} // namespace
