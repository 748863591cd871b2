#include "platform/gui/StandardIconStyle.h"

#include <QApplication>

void StandardIconStyle::Install() {
    // Without a base style the proxy makes the one the application would have chosen.
    QApplication::setStyle(new StandardIconStyle);
}

QIcon StandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (option != nullptr || widget != nullptr) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    const std::pair key(int(standardIcon), QGuiApplication::isRightToLeft());
    auto found = m_icons.find(key);
    if (found == m_icons.end()) {
        found = m_icons.insert(key, QProxyStyle::standardIcon(standardIcon));
    }
    return *found;
}
