#include "platform/gui/StandardIconStyle.h"

#include "platform/gui/SizedFilesIconEngine.h"

#include <QApplication>
#include <QFile>
#include <QStyleOption>
#include <array>

namespace {

// The base style's picture files of the standard pictures the main window shows as it opens,
// left to right and without an icon theme, by their sizes, as the base style adds them.
struct BaseStyleFiles {
    QStyle::StandardPixmap standard;
    const char* stem;
    std::array<int, 3> sizes; // 0: no more
};

constexpr BaseStyleFiles baseStyleFiles[] = {
    {QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h", {8, 16, 32}},
    {QStyle::SP_FileIcon, "file", {16, 32, 128}},
    {QStyle::SP_DialogOpenButton, "standardbutton-open", {16, 32, 128}},
    {QStyle::SP_MediaSeekForward, "media-seek-forward", {16, 32, 0}},
    {QStyle::SP_MediaStop, "media-stop", {16, 32, 0}},
};

QIcon BaseStyleFilesIcon(const BaseStyleFiles& files) {
    QStringList sized;
    for (const int size : files.sizes) {
        if (size == 0) {
            break;
        }
        const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                 .arg(QLatin1StringView(files.stem))
                                 .arg(size);
        if (!QFile::exists(file)) {
            // Not the files of this version of the base style: the style's own way.
            return {};
        }
        sized.append(file);
    }
    return QIcon(new SizedFilesIconEngine(sized));
}

} // namespace

void StandardIconStyle::Install() {
    // Without a base style the proxy makes the one the application would have chosen.
    QApplication::setStyle(new StandardIconStyle);
}

QIcon StandardIconStyle::FromBaseStyleFiles(StandardPixmap standardIcon, const QStyleOption* option) const {
    const bool rightToLeft =
        option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    // With an icon theme the base style shows the theme's pictures instead.
    if (rightToLeft || !QIcon::themeName().isEmpty()) {
        return {};
    }
    for (const BaseStyleFiles& files : baseStyleFiles) {
        if (files.standard == standardIcon) {
            auto found = m_read.find(standardIcon);
            if (found == m_read.end()) {
                found = m_read.insert(standardIcon, BaseStyleFilesIcon(files));
            }
            return *found;
        }
    }
    return {};
}

QIcon StandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (QIcon read = FromBaseStyleFiles(standardIcon, option); !read.isNull()) {
        return read;
    }
    if (widget != nullptr) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    const Key key = option != nullptr ? Key{int(standardIcon), option->direction == Qt::RightToLeft,
                                            int(option->state), option->palette.cacheKey()}
                                      : Key{int(standardIcon), QGuiApplication::isRightToLeft(), -1, 0};
    auto found = m_icons.find(key);
    if (found == m_icons.end()) {
        found = m_icons.insert(key, QProxyStyle::standardIcon(standardIcon, option));
    }
    return *found;
}
