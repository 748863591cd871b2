#include "AMenu/AMenu.h"

#include "AMenu/MenuCommandTable.h"
#include "platform/Strings.h"
#include "platform/gui/MenuImages.h"

#include <utility>

namespace {

AMenu::SelectedNodeProbe& selectedNodeProbe() {
    static AMenu::SelectedNodeProbe probe;
    return probe;
}

AMenu::CommandRouter& commandRouter() {
    static AMenu::CommandRouter router;
    return router;
}

bool selectedNodeLacksConnection() {
    const auto& probe = selectedNodeProbe();
    return probe && probe() == AMenu::SelectedNode::WithoutConnection;
}

} // namespace

AMenu::AMenu(QWidget* parent) : QMenu(parent) {}

AMenu::AMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

void AMenu::CreatePopupMenu() {
    clear();
    // clear() leaves the submenu widgets alive as our children; a menu that is filled anew on
    // every right click would collect them.
    qDeleteAll(findChildren<AMenu*>(QString(), Qt::FindDirectChildrenOnly));
}

QAction* AMenu::AppendMenuItem(int commandId, int captionId, int needsConnection, int checked, int gray) {
    const MenuCommandRow* row = FindMenuCommand(commandId);
    if (!row)
        return nullptr;
    return LoadMenuItem(captionId != 0 ? captionId : row->captionId, commandId, row->imageIndex,
                        needsConnection, checked, gray);
}

AMenu* AMenu::AppendPopupMenu(const QString& caption) {
    auto* submenu = new AMenu(caption, this);
    addMenu(submenu);
    return submenu;
}

QAction* AMenu::FindMenuItem(int commandId) const {
    for (QAction* action : actions()) {
        if (auto* submenu = qobject_cast<AMenu*>(action->menu())) {
            if (QAction* found = submenu->FindMenuItem(commandId))
                return found;
        } else if (!action->isSeparator() && action->data().toInt() == commandId) {
            return action;
        }
    }
    return nullptr;
}

bool AMenu::EnableMenuItem(int commandId, bool enable) {
    QAction* action = FindMenuItem(commandId);
    if (action)
        action->setEnabled(enable);
    return action != nullptr;
}

bool AMenu::CheckMenuItem(int commandId, bool checked) {
    QAction* action = FindMenuItem(commandId);
    if (action) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
    return action != nullptr;
}

int AMenu::TrackPopupMenu(const QPoint& screenPos, QWidget* owner) {
    const QAction* chosen = exec(screenPos);
    const int commandId = chosen ? chosen->data().toInt() : 0;
    if (commandId != 0 && commandRouter())
        commandRouter()(commandId, owner);
    return commandId;
}

void AMenu::SetSelectedNodeProbe(SelectedNodeProbe probe) {
    selectedNodeProbe() = std::move(probe);
}

void AMenu::SetCommandRouter(CommandRouter router) {
    commandRouter() = std::move(router);
}

QAction* AMenu::LoadMenuItem(int captionId, int commandId, int imageIndex, int needsConnection, int checked,
                             int gray) {
    // The caption's tab part is the shortcut text, which the menu shows right-aligned; it binds no
    // key, the main frame's actions do.
    QAction* action = addAction(Strings::load(captionId));
    action->setData(commandId);
    if (imageIndex != kNoImage)
        action->setIcon(MenuImages::table.icon(imageIndex));
    if (checked != 0) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    const bool grayed = gray != 0 || (needsConnection != 0 && selectedNodeLacksConnection());
    action->setEnabled(!grayed);
    return action;
}
