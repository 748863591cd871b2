#pragma once

#include <span>

// How a command looks in every popup menu of the program: the string that captions it when the
// caller names no caption of its own, and its picture among the menu pictures (MenuImages).
struct MenuCommandRow {
    int commandId;
    int captionId;
    int imageIndex; // kNoImage: the caption stands alone
};

inline constexpr int kNoImage = -1;

std::span<const MenuCommandRow> MenuCommandRows();
// The row of the command; null for a command the menus do not know.
const MenuCommandRow* FindMenuCommand(int commandId);
