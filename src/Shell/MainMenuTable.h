#pragma once

#include <span>

// The main menu, one table: its popups in order, each a list of entries. An entry is a command,
// a separator, a submenu of commands, or the place of the recent-file list.
struct MainMenuEntry {
    enum class Kind { Command, Separator, Submenu, RecentFiles };
    Kind kind;
    int commandId;                 // Command
    const char* title;             // Submenu and RecentFiles; translated in the context "Commands"
    std::span<const int> commands; // Submenu: command ids, 0 a separator
};

struct MainMenuPopup {
    // A popup of one kind of window is in the menu bar only while such a window is active.
    enum class Shown { Always, InSqlWindow };
    const char* title; // translated in the context "Commands"
    std::span<const MainMenuEntry> entries;
    Shown shown;
};

std::span<const MainMenuPopup> MainMenuPopups();

// The commands behind the arrows of the main tool bar's drop-down buttons (the connect button
// NewConnection and the SQL-window button SqlWindow); empty for any other button.
std::span<const int> DropDownCommands(int buttonId);
