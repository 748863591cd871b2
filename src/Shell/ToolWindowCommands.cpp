#include "Shell/ToolWindowCommands.h"

#include "Dialogs/Tutorial/ATutorial.h"
#include "Editor/CCrystalTextView.h"
#include "Makro/CHookManagerDlg.h"
#include "Shell/CMainFrame.h"

#include <QApplication>

namespace {

// The command came from an editor when an editor has the focus.
bool EditorHasFocus() {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (dynamic_cast<CCrystalTextView*>(widget) != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

void ToolWindowCommands::OnMakromanager() {
    if (m_macroManager.isNull()) {
        CMainFrame* frame = &m_frame;
        m_macroManager = new CHookManagerDlg(frame, [frame](int on) { frame->SetMacroRecording(on); });
    }
    m_macroManager->show();
    m_macroManager->raise();
    m_macroManager->activateWindow();
}

void ToolWindowCommands::PlayMacro() {
    if (m_macroManager.isNull()) {
        OnMakromanager();
        return;
    }
    m_macroManager->StartPlayBack();
}

bool ToolWindowCommands::OnCommand(int commandId) {
    switch (commandId) {
    case MacroManager:
        OnMakromanager();
        return true;
    case PlayMacroCommand:
        if (EditorHasFocus()) {
            PlayMacro();
        } else {
            OnMakromanager();
        }
        return true;
    case Tutorials:
        OnTutorials();
        return true;
    default:
        return false;
    }
}

void ToolWindowCommands::OnTutorials() {
    ATutorial tutorials(nullptr);
    tutorials.exec();
}

bool ToolWindowCommands::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId != MacroManager && commandId != PlayMacroCommand && commandId != Tutorials) {
        return false;
    }
    state.enabled = true;
    return true;
}
