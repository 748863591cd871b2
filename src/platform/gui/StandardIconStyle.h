#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <utility>

// The application's style, keeping the standard pictures it has made: the style reads its picture
// files anew for each one asked for, and every tool bar asks for its extension button's picture
// while it is built, every command picture of the style when its button is sized. Only the
// pictures asked for without a widget or an option are kept, which depend on nothing else than the
// layout direction.
class StandardIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The application's usual style under this one, for the application from now on.
    static void Install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<std::pair<int, bool>, QIcon> m_icons;
};
