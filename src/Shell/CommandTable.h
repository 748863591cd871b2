#pragma once

#include <QString>
#include <span>

// How a command looks wherever it appears: its caption, the key that invokes it and the picture
// of its button.
struct CommandRow {
    int id;
    const char* caption; // translated in the context "Commands"
    const char* shortcut;
    const char* glyph; // the letters drawn on its button
};

std::span<const CommandRow> CommandRows();
// Null for an unknown id.
const CommandRow* FindCommand(int id);
QString CommandCaption(const CommandRow& row);

// The buttons of the main frame's tool bars; 0 is a separator.
struct ToolBarRow {
    int id;
    const char* title; // translated in the context "Commands"
    std::span<const int> buttons;
};

std::span<const ToolBarRow> ToolBarRows();
