#pragma once

#include "platform/ACommandTarget.h"

#include <QObject>

class AConnection;
class ToolStateFlags;

// The main frame's commands that open SQL windows on a connection and browse a node's rows, and
// the debugger and profiler switches.
class SqlWindowCommands : public ACommandTarget {
public:
    explicit SqlWindowCommands(ToolStateFlags& flags);

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // The SQL window of the system that fits the selected node (Ctrl+M).
    void OnSqlEditor();
    // The SQL window of one system (DB type code 1 to 6), on the selected node's connection or on
    // the first connection node of the system.
    void OpenSqlEditorOf(int dbType);
    void OnBrowseData();
    void OnDebugger();
    void OnProfiler();

private:
    ToolStateFlags& m_flags;
    // The debugger switch's turn on the connection's worker: its context, and the connection
    // it was given on (only compared, never used after the turn).
    QObject m_debuggerSwitch;
    const AConnection* m_debuggerSwitchOn = nullptr;
};
