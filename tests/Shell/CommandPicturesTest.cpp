/*
 * Checks that the commands on the frame's tool bars have usable pictures, first by measuring and
 * then by grabbing images for a person to look at. Both tests collect their actions from the same
 * four tool bars of a freshly created frame. The measuring test compares the ink of the enabled
 * and disabled picture at two sizes. The grabbing test shows the tool bars, a sheet of the
 * pictures and the menus, and asserts little more than that the windows appear.
 */
#include "Shell/CMainFrame.h"
#include "ShellFixture.h"
#include "platform/CommandIds.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// How much ink a picture puts on a light background: darkness weighted by coverage.
double InkOf(const QImage& picture) {
    // ARGB32 keeps the colour apart from the coverage, so the two can be weighted separately
    // below.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // An opaque black pixel adds 1, an opaque white one 0.5 and a transparent one nothing.
            // White still counts, so a light picture is not taken for an empty one.
            ink += qAlpha(pixel) / 255.0 * (1.0 - qGray(pixel) / 255.0 * 0.5);
        }
    }
    return ink;
}

class CommandPictures : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->Create());
        frame->resize(1400, 700);
    }

    QList<QAction*> ToolBarActions() const {
        QList<QAction*> actions;
        for (int id : {99, 277, 350, 317}) {
            for (QAction* action : frame->GetToolBar(id)->actions()) {
                // Separators are actions too, but carry no picture to check.
                if (!action->isSeparator()) {
                    actions << action;
                }
            }
        }
        return actions;
    }

    // Declared before the frame, so the recorder outlives it and is still there while the frame is
    // destroyed.
    MessageRecorder boxes;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(CommandPictures, EveryButtonHasAPictureAtBothSizesThatLooksDisabledWhenItIs) {
    for (QAction* action : ToolBarActions()) {
        const std::string name = action->text().toStdString();
        ASSERT_FALSE(action->icon().isNull()) << name;
        for (int size : {16, 18}) {
            const QImage enabled = action->icon().pixmap(size, QIcon::Normal).toImage();
            const QImage disabled = action->icon().pixmap(size, QIcon::Disabled).toImage();
            // QIcon may hand out a smaller pixmap than asked for, so the exact size shows that the
            // icon has a picture this large.
            EXPECT_EQ(enabled.size(), QSize(size, size)) << name;
            const double ink = InkOf(enabled);
            EXPECT_GT(ink, size * 0.5) << name << " at " << size << ": the picture shows something";
            // The limit is relative, because pictures differ in ink: one with 100 enabled must
            // stay below 60 disabled.
            EXPECT_LT(InkOf(disabled), ink * 0.6)
                << name << " at " << size << ": disabled is visibly fainter";
        }
    }
}

TEST_F(CommandPictures, ShowsTheToolBarsAndMenusEnabledAndDisabledForALook) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    const QList<QAction*> actions = ToolBarActions();
    for (const bool enabled : {true, false}) {
        for (QAction* action : actions) {
            action->setEnabled(enabled);
        }
        const QString state = enabled ? QStringLiteral("enabled") : QStringLiteral("disabled");
        for (int id : {99, 277, 350, 317}) {
            grabToPng(frame->GetToolBar(id), QStringLiteral("tool-bar-%1-%2").arg(id).arg(state));
        }
    }

    // Every command picture at menu and tool-bar size, enabled and disabled, side by side.
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    int row = 0;
    for (QAction* action : actions) {
        int column = 0;
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            for (int size : {16, 18}) {
                auto* picture = new QLabel(&sheet);
                picture->setPixmap(action->icon().pixmap(size, mode));
                // Each block is 24 rows high and 5 columns wide: four pictures, then the name.
                // Action 30 lands in row 6, with its pictures in columns 5 to 8 and its name in
                // column 9.
                grid->addWidget(picture, row % 24, (row / 24) * 5 + column++);
            }
        }
        grid->addWidget(new QLabel(QString(action->text()).remove(u'&'), &sheet), row % 24,
                        (row / 24) * 5 + 4);
        ++row;
    }
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    grabToPng(&sheet, QStringLiteral("command-pictures"));

    for (QAction* popup : frame->menuBar()->actions()) {
        QMenu* menu = popup->menu();
        // The title becomes part of the image's name, so the mnemonic mark and the question mark
        // go. A menu titled with just "?" is left empty and is named "help" below.
        const QString title = QString(popup->text()).remove(u'&').remove(u'?');
        // popup() returns at once, where exec() would block until the menu closes and leave no
        // chance to grab it.
        menu->popup(frame->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        grabToPng(menu, QStringLiteral("menu-%1").arg(title.isEmpty() ? QStringLiteral("help") : title));
        menu->hide();
    }
}

} // namespace
