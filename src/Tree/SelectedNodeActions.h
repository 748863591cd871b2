#pragma once

// The operations the main frame's commands call on the work bar's selected tree node. The work
// bar hands out the selected node through this interface; while it hands out none, the commands
// that act on a node are disabled.
class SelectedNodeActions {
public:
    virtual ~SelectedNodeActions() = default;

    // The node's element type code (see ElementTypeToDBType).
    virtual int ElementType() const = 0;
    // Makes the node the node of the next opened view.
    virtual void MakeNodeOfNextView() = 0;

    virtual void RefreshNode() = 0;
    virtual void OnExecute() = 0;
    virtual void OnNewObject() = 0;
    virtual void OnAlterObject() = 0;
    virtual void OnExtractObject() = 0;
    virtual void ShowContextHelp() = 0;
    // A command of the node runs or waits on its connection's worker: its commands are grey
    // meanwhile, so that none is given twice.
    virtual bool CommandRuns() const { return false; }
    // MySQL table nodes only; the other nodes keep these commands' flags off.
    virtual void OptimizeTable() {}
    virtual void CheckTable(int /*mode*/) {}
    virtual void AnalyzeTable() {}
    virtual void RepairTable(int /*mode*/) {}
};
