#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>

// The popup menu every context menu of the program is built with. A caller names a command by
// its id; the menu knows the caption and the picture that belong to it (MenuCommandTable), so one
// command looks the same in every menu. Each item carries its command id as the action's data.
class AMenu : public QMenu {
    Q_OBJECT
public:
    // What the work bar says about its selected tree node, for items that need a connection.
    enum class SelectedNode { None, WithoutConnection, WithConnection };
    using SelectedNodeProbe = std::function<SelectedNode()>;
    // Where a chosen command goes: the command id and the window the menu was tracked for.
    using CommandRouter = std::function<void(int commandId, QWidget* owner)>;

    explicit AMenu(QWidget* parent = nullptr);
    explicit AMenu(const QString& title, QWidget* parent = nullptr);

    // Empties the menu for the next fill, submenus included.
    void CreatePopupMenu();

    // Appends the command with the caption and picture of its row; a non-zero caption id names a
    // string that replaces the row's caption. The item is gray when the gray flag is set, or when
    // the connection flag is set and the selected tree node has no connection; it is ticked when
    // the checked flag is set. A command without a row appends nothing and answers null.
    QAction* AppendMenuItem(int commandId, int captionId = 0, int needsConnection = 0, int checked = 0,
                            int gray = 0);
    // Appends a submenu that is itself an AMenu, so AppendMenuItem works on it as well.
    AMenu* AppendPopupMenu(const QString& caption);

    // The first item of the command, in this menu or its submenus; null when there is none.
    QAction* FindMenuItem(int commandId) const;
    // Enables, or grays and disables, the command's item; false when the menu has no such item.
    bool EnableMenuItem(int commandId, bool enable);
    bool CheckMenuItem(int commandId, bool checked);

    // Shows the menu at a screen point until the user chooses or dismisses it. Answers the chosen
    // command id (0 when nothing was chosen) and hands it to the command router with the owner.
    int TrackPopupMenu(const QPoint& screenPos, QWidget* owner);

    // The work bar installs the probe; without one no node counts as selected.
    static void SetSelectedNodeProbe(SelectedNodeProbe probe);
    // The main frame installs the router; without one the chosen command is only answered.
    static void SetCommandRouter(CommandRouter router);

private:
    QAction* LoadMenuItem(int captionId, int commandId, int imageIndex, int needsConnection, int checked,
                          int gray);
};
