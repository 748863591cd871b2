#pragma once

#include <QIcon>

struct CommandRow;

// The picture of a command: its popup-menu picture where the menus give it one, else the
// desktop's own picture where it has one for the command, else the command's letters on a
// small tile (18 by 18).
QIcon CommandIcon(const CommandRow& row);
