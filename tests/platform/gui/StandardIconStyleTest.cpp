#include "platform/gui/StandardIconStyle.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether an image format plugin is mapped into this process.
bool imagePluginMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("/imageformats/");
}

// The standard pictures the main window shows as it opens are the base style's own, in every
// size and mode a bar draws them, and reading them loads no image plugin.
TEST(StandardIconStyleTest, TheStartsPicturesAreTheBaseStylesOwnReadWithoutAnImagePlugin) {
    if (imagePluginMapped()) {
        GTEST_SKIP() << "an earlier case of this process loaded the image plugins";
    }
    StandardIconStyle::Install();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton,
                                               QStyle::SP_MediaSeekForward, QStyle::SP_MediaStop};
    const auto drawn = [](const QIcon& icon) {
        QList<QImage> images;
        for (const int size : {8, 16, 18, 24, 32, 64, 128, 256}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                images << icon.pixmap(size, size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
            }
        }
        return images;
    };
    // As the main window asks for them: tool bars and the menu bar with their extension buttons,
    // the commands' pictures without a widget.
    QToolBar bar;
    QMenuBar menuBar;
    const auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    QList<QList<QImage>> read{drawn(extension->icon())};
    for (const QStyle::StandardPixmap standard : pictures) {
        read << drawn(style->standardIcon(standard));
    }
    EXPECT_FALSE(imagePluginMapped());

    const QStyle& base = *style->baseStyle();
    EXPECT_EQ(read.takeFirst(), drawn(base.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
    for (const QStyle::StandardPixmap standard : pictures) {
        EXPECT_EQ(read.takeFirst(), drawn(base.standardIcon(standard))) << "picture " << standard;
    }
}

// The pictures the style keeps are the base style's own, for the direction of the layout when
// they are asked for: one made while the layout ran left to right is not shown right to left.
TEST(StandardIconStyleTest, KeptPicturesAreTheBaseStylesOwnInEachDirection) {
    StandardIconStyle::Install();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QStyle& base = *style->baseStyle();
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward,
                                               QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_TitleBarCloseButton, QStyle::SP_FileIcon};
    QImage leftToRightBack;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        QApplication::setLayoutDirection(direction);
        for (const QStyle::StandardPixmap standard : pictures) {
            SCOPED_TRACE(testing::Message() << "picture " << standard << ", direction " << direction);
            const QImage expected = picture(base.standardIcon(standard));
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(picture(style->standardIcon(standard)), expected);
            EXPECT_EQ(picture(style->standardIcon(standard)), expected);
            // Asked for with an option, the option's direction counts, not the layout's.
            for (const Qt::LayoutDirection optionDirection : {Qt::RightToLeft, Qt::LeftToRight}) {
                QStyleOption option;
                option.direction = optionDirection;
                const QImage expectedForOption = picture(base.standardIcon(standard, &option));
                EXPECT_EQ(picture(style->standardIcon(standard, &option)), expectedForOption)
                    << optionDirection;
            }
        }
        if (direction == Qt::LeftToRight) {
            leftToRightBack = picture(base.standardIcon(QStyle::SP_ArrowBack));
        } else {
            // The case has teeth only while the base style mirrors the picture.
            EXPECT_NE(picture(base.standardIcon(QStyle::SP_ArrowBack)), leftToRightBack);
        }
    }
    // A tool bar too narrow for its buttons shows its extension button with the style's picture.
    QToolBar bar;
    const auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(picture(extension->icon()),
              picture(base.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
}

} // namespace
