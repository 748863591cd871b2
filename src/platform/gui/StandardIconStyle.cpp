#include "platform/gui/StandardIconStyle.h"

#include <QApplication>
#include <QStyleOption>

void StandardIconStyle::Install() {
    // Without a base style the proxy makes the one the application would have chosen.
    QApplication::setStyle(new StandardIconStyle);
}

QIcon StandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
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
