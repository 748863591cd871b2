#pragma once

#include <QIcon>

struct CommandRow;

// The picture of a command: its popup-menu picture where the menus give it one, else the
// desktop's own picture where it has one for the command, else the program's own picture of it
// (drawn for menus and for tool bars); null for a command without a picture. Every picture has
// a disabled form that tells it from the enabled one.
QIcon CommandIcon(const CommandRow& row);
