#include "Shell/MainMenuBuilder.h"

#include "AMenu/AMenu.h"
#include "Shell/CommandRouter.h"
#include "Shell/MainMenuTable.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QString titleOf(const char* title) {
    return QCoreApplication::translate("Commands", title);
}

void addCommand(QMenu* menu, CommandRouter* router, int commandId) {
    if (commandId == 0) {
        menu->addSeparator();
    } else if (QAction* action = router->GetAction(commandId); action != nullptr) {
        menu->addAction(action);
    }
}

} // namespace

MainMenuParts FillMainMenu(QMenuBar* menuBar, CommandRouter* router) {
    MainMenuParts parts;
    for (const MainMenuPopup& popup : MainMenuPopups()) {
        QMenu* menu = menuBar->addMenu(titleOf(popup.title));
        QObject::connect(menu, &QMenu::aboutToShow, router, &CommandRouter::Refresh);
        if (popup.shown == MainMenuPopup::Shown::InSqlWindow) {
            menu->setObjectName(QStringLiteral("SqlWindowMenu"));
            menu->menuAction()->setVisible(false);
            parts.sqlWindow = menu;
        }
        for (const MainMenuEntry& entry : popup.entries) {
            switch (entry.kind) {
            case MainMenuEntry::Kind::Command:
                addCommand(menu, router, entry.commandId);
                break;
            case MainMenuEntry::Kind::Separator:
                menu->addSeparator();
                break;
            case MainMenuEntry::Kind::Submenu: {
                QMenu* submenu = menu->addMenu(titleOf(entry.title));
                for (int commandId : entry.commands) {
                    addCommand(submenu, router, commandId);
                }
                break;
            }
            case MainMenuEntry::Kind::RecentFiles:
                parts.recentFiles = menu->addMenu(titleOf(entry.title));
                parts.recentFiles->setObjectName(QStringLiteral("RecentFilesMenu"));
                break;
            }
        }
    }
    return parts;
}

void InstallDropDownMenus(QToolBar* mainBar, CommandRouter* router) {
    for (int buttonId : {CommandId::NewConnection, CommandId::SqlWindow}) {
        QAction* action = router->GetAction(buttonId);
        auto* button =
            action != nullptr ? qobject_cast<QToolButton*>(mainBar->widgetForAction(action)) : nullptr;
        if (button == nullptr) {
            continue;
        }
        auto* menu = new AMenu(button);
        menu->setObjectName(QStringLiteral("DropDown%1").arg(buttonId));
        for (int commandId : DropDownCommands(buttonId)) {
            menu->AppendMenuItem(commandId);
        }
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, router] {
            for (QAction* item : menu->actions()) {
                item->setEnabled(router->StateOf(item->data().toInt()).enabled);
            }
        });
        QObject::connect(menu, &QMenu::triggered, router,
                         [router](QAction* item) { router->Execute(item->data().toInt()); });
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
}
