#include "Shell/RecentFileCommands.h"

#include "DBUtilities/AUtil.h"
#include "DBUtilities/RecentFileList.h"

#include <QMenu>

namespace {

bool IsRecentFileCommand(int commandId) {
    return commandId >= RecentFileList::FirstCommand && commandId <= RecentFileList::LastCommand;
}

} // namespace

bool RecentFileCommands::OnCommand(int commandId) {
    if (!IsRecentFileCommand(commandId)) {
        return false;
    }
    const AUtil util;
    const QString path = util.GetRecentFile(commandId - RecentFileList::FirstCommand + 1);
    util.OpenRecentFile(&path);
    return true;
}

bool RecentFileCommands::OnUpdateCommand(int commandId, CommandState& state) {
    if (!IsRecentFileCommand(commandId)) {
        return false;
    }
    state.enabled = true;
    return true;
}

void RecentFileCommands::AttachMenu(QMenu* submenu) {
    AUtil().FillRecentFilesMenu(submenu);
    QObject::connect(submenu, &QMenu::aboutToShow, submenu,
                     [submenu] { AUtil().FillRecentFilesMenu(submenu); });
}
