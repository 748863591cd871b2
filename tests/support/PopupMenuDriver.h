#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs open, which shows a popup menu and turns its event loop until the menu goes. Once the menu
// is shown it is handed to choose: the item choose answers is chosen as a user chooses it (made the
// menu's active item, then Return); without one the menu is closed.
inline void DrivePopupMenu(const std::function<void()>& open, const std::function<QAction*(QMenu&)>& choose) {
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        driver.stop();
        if (QAction* chosen = choose(*menu); chosen != nullptr) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    driver.start();
    open();
}
