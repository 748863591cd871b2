#pragma once

#include "platform/ACommandTarget.h"
#include "platform/TemplateIds.h"

#include <functional>

class SelectedNodeActions;
class ToolStateFlags;
class WorkBarActions;

// The main frame's handlers of the object, tool and work-bar commands. Each command is enabled by
// its tool-state flag; one that acts on a node or the work bar also needs those to be there.
class MainFrameCommands : public ACommandTarget {
public:
    // Opens a window of a document kind; false when nothing opened.
    using Opener = std::function<bool(TemplateKind kind)>;
    // Runs the connection folder and inserts what is chosen in it.
    using FolderRunner = std::function<void(WorkBarActions& workBar)>;
    // Runs a command that asks the user before it works on the node (create database).
    using NodeDialogRunner = std::function<void(SelectedNodeActions& node)>;
    // Lets a tool open on the node: runs `open` once the node may have it, else says why, or
    // nothing when the node has no connection (the database monitor's rights check, whose answer
    // may come later from the server).
    using ToolGate = std::function<void(SelectedNodeActions& node, std::function<void()> open)>;

    explicit MainFrameCommands(const ToolStateFlags& flags);

    void SetWorkBar(WorkBarActions* workBar) { m_workBar = workBar; }
    void SetOpener(Opener opener) { m_opener = std::move(opener); }
    void SetFolderRunner(FolderRunner runner) { m_folderRunner = std::move(runner); }
    void SetDatabaseCreator(NodeDialogRunner runner) { m_databaseCreator = std::move(runner); }
    void SetMonitorGate(ToolGate gate) { m_monitorGate = std::move(gate); }
    // Runs the tablespace size dialog.
    void SetTablespaceSizeRunner(std::function<void()> runner) { m_tablespaceSizeRunner = std::move(runner); }

    // Around the tablespace checker's opening: the first lets the window-tab bar show and says
    // whether it did, the second gets that answer back.
    void SetWindowTabsPause(std::function<int()> suspend, std::function<void(int)> resume) {
        m_suspendTabs = std::move(suspend);
        m_resumeTabs = std::move(resume);
    }

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // The connect command of the system the options prefer, else the connect menu's first.
    static int PreferredConnectCommand();

private:
    SelectedNodeActions* SelectedNode() const;
    void OpenTool(TemplateKind kind, SelectedNodeActions* node) const;
    void OpenByDbType(int commandId, SelectedNodeActions& node) const;

    const ToolStateFlags& m_flags;
    WorkBarActions* m_workBar = nullptr;
    Opener m_opener;
    // The knowledge base shows its notice only the first time in a program run.
    bool m_knowledgeBaseNoticeShown = false;
    FolderRunner m_folderRunner;
    NodeDialogRunner m_databaseCreator;
    ToolGate m_monitorGate;
    std::function<void()> m_tablespaceSizeRunner;
    std::function<int()> m_suspendTabs;
    std::function<void(int)> m_resumeTabs;
};
