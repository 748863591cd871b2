#pragma once

class QString;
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

    // A new connection node of the system; all login texts given, or all null for the node's
    // login dialog.
    virtual void InsertNewOracleRoot(const QString* user, const QString* password,
                                     const QString* connectString) = 0;
    virtual void InsertNewMySqlRoot(const QString* host, const QString* port, const QString* user,
                                    const QString* password, const QString* database) = 0;
    virtual void InsertNewVelocisRoot(const QString* user, const QString* password,
                                      const QString* server) = 0;
    virtual void InsertNewInterbaseRoot(const QString* user, const QString* password, const QString* database,
                                        const QString* serverName) = 0;
    virtual void InsertNewPostgreSQLRoot(const QString* host, const QString* port, const QString* user,
                                         const QString* password, const QString* database) = 0;
    virtual void InsertNewMSSQLRoot(const QString* user, const QString* password, const QString* server,
                                    const QString* authentication) = 0;
};
