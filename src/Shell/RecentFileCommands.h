#pragma once

#include "platform/ACommandTarget.h"

class QMenu;

// The main frame's handlers of the recent-file entries: the commands of RecentFileList reopen
// their entries.
class RecentFileCommands : public ACommandTarget {
public:
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // Keeps the submenu filled with the recent files: now and each time it opens.
    static void AttachMenu(QMenu* submenu);
};
