#pragma once

#include <QList>

class QString;
struct ConnectionKind;
class SelectedNodeActions;

// What the main frame's commands ask of the work bar. The work bar installs itself on the main
// frame; until it does, the commands that need it are disabled.
class WorkBarActions {
public:
    virtual ~WorkBarActions() = default;

    // Null when no node is selected.
    virtual SelectedNodeActions* GetSelectedElement() = 0;
    virtual void InsertNewFolder() = 0;
    virtual void RenameSelectedElement() = 0;
    virtual void CopySelectedToClipboard() = 0;

    // A new connection node of the system: the login texts in the order of the system's login
    // layout, or all null for the node's login dialog.
    virtual void InsertNewConnection(const ConnectionKind& system,
                                     const QList<const QString*>& arguments) = 0;
};
