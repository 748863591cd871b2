#pragma once

#include <QIcon>

struct CommandRow;

// The 18 by 18 picture of a command's button: the desktop's own picture where it has one for the
// command, else the command's letters on a small tile.
QIcon CommandIcon(const CommandRow& row);
