#pragma once

#include <QString>
#include <span>

// How a command looks wherever it appears: its caption, the key that invokes it and the picture
// of its button.
struct CommandRow {
    int id;
    // Translated in the context "Commands"; null for a command of the popup menus' table
    // (MenuCommandTable), which captions it everywhere.
    const char* caption;
    const char* shortcut;
    // The name of the command's own picture (resources/icons/commands); empty when its picture
    // comes from the popup menus' table or the desktop, or when it has none.
    const char* picture;
};

std::span<const CommandRow> CommandRows();
// Null for an unknown id.
const CommandRow* FindCommand(int id);
// The row's own caption, or the popup menus' caption without its key part.
QString CommandCaption(const CommandRow& row);
// The same by id; empty for a command neither table knows.
QString CommandCaption(int id);

// A key that a window's own key table gives the command: menus show it beside the command, but
// the main window does not bind it, so the window that has the focus decides what it does.
struct WindowKeyRow {
    int id;
    const char* key;
};

std::span<const WindowKeyRow> WindowKeyRows();

// The buttons of the main frame's tool bars; 0 is a separator.
struct ToolBarRow {
    int id;
    const char* title; // translated in the context "Commands"
    std::span<const int> buttons;
};

std::span<const ToolBarRow> ToolBarRows();
