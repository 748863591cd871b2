// The node's part in the user interface: the tool states it sets on focus, its context menu and
// its context help.
#include "AMenu/AMenu.h"
#include "Shell/CMainFrame.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/gui/ContextHelp.h"

#include <QCursor>

namespace {

constexpr int CopyTextCommand = 32828;
constexpr int ConnectionFolderCommand = 32833;
constexpr int RemoveCloneCommand = 1143;
constexpr int ContextHelpCommand = 1132;
constexpr int HelpTopicBase = 10000;

} // namespace

CMainFrame* ATreeElement::MainFrame() {
    CWorkBar* workBar = WorkBar();
    return workBar != nullptr ? workBar->GetMainFrame() : nullptr;
}

void ATreeElement::SwitchOn(void (CMainFrame::*setter)(bool)) {
    if (CMainFrame* frame = MainFrame(); frame != nullptr) {
        (frame->*setter)(true);
    }
}

void ATreeElement::AppendMenuGroup(std::initializer_list<int> commands) {
    CWorkBar* workBar = WorkBar();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    menu->addSeparator();
    for (int command : commands) {
        menu->AppendMenuItem(command);
    }
}

void ATreeElement::OnSetFocus() {
    // Every object command off; the connection folder and the six connect commands on.
    if (CMainFrame* frame = MainFrame(); frame != nullptr) {
        frame->GetToolStateFlags().OnNodeFocus();
    }
}

void ATreeElement::OnRClick() {
    SelectOwnItem();
    CWorkBar* workBar = WorkBar();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    menu->AppendMenuItem(CopyTextCommand);
    menu->AppendMenuItem(ConnectionFolderCommand);
    if (GetCloneFlag() != 0) {
        menu->AppendMenuItem(RemoveCloneCommand);
    }
}

void ATreeElement::AppendConnectMenu() {
    AppendMenuGroup({32787, 32826, 32898, 32892, 32983, 33007});
    AppendMenuGroup({ContextHelpCommand});
}

void ATreeElement::ShowContextHelp() {
    // The help opens where the context menu was asked for.
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        QCursor::setPos(workBar->GetLastMousePosition());
    }
    ContextHelp::ShowTopic(HelpTopicBase + GetType());
}
