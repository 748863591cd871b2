#include "platform/gui/StandardIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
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
