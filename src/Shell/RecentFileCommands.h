#pragma once

#include "platform/ACommandTarget.h"

class QMenu;

// The main frame's handlers of the recent-file entries: command 8705 + n reopens entry n.
class RecentFileCommands : public ACommandTarget {
public:
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // Keeps the submenu filled with the recent files: now and each time it opens.
    static void AttachMenu(QMenu* submenu);
};
