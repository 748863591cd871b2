#pragma once

class CommandRouter;
class QMenu;
class QMenuBar;
class QToolBar;

// The popups of the main menu that others fill or show.
struct MainMenuParts {
    // The (empty) submenu that holds the recent-file entries.
    QMenu* recentFiles = nullptr;
    // The SQL window's popup, hidden until an SQL window is active.
    QMenu* sqlWindow = nullptr;
};

// Fills the menu bar from the main menu table with the router's actions, so every command shows
// the caption, key and picture it has everywhere.
MainMenuParts FillMainMenu(QMenuBar* menuBar, CommandRouter* router);

// Gives the main tool bar's connect and SQL-window buttons their arrows: each opens a popup menu
// of the commands behind it, enabled as the router says, and the chosen one goes to the router.
void InstallDropDownMenus(QToolBar* mainBar, CommandRouter* router);
