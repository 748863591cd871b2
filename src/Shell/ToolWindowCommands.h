#pragma once

#include "Makro/CHookManagerDlg.h"
#include "platform/ACommandTarget.h"
#include "platform/CommandIds.h"

#include <QPointer>

class CMainFrame;

// The frame's commands of the shell's own tool windows: the macro manager (made on first use
// and kept until the frame goes) and its playback, and the tutorials.
class ToolWindowCommands : public ACommandTarget {
public:
    static constexpr int MacroManager = CommandId::MacroManager;
    static constexpr int PlayMacroCommand = CommandId::PlayMacro;
    static constexpr int Tutorials = CommandId::Tutorials;

    explicit ToolWindowCommands(CMainFrame& frame) : m_frame(frame) {}

    // Shows the macro manager, made when there is none.
    void OnMakromanager();
    // F4 in an editor: plays the macro; before the manager was ever opened it only opens it.
    void PlayMacro();
    CHookManagerDlg* GetMacroManager() const { return m_macroManager.data(); }
    // Runs the tutorial dialog, modal and without a parent.
    static void OnTutorials();

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

private:
    CMainFrame& m_frame;
    QPointer<CHookManagerDlg> m_macroManager;
};
