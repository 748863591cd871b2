// The node's part in the user interface: the tool states it sets on focus, its context menu and
// its context help.
#include "AMenu/AMenu.h"
#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "platform/gui/ContextHelp.h"

#include <QCursor>

namespace {

constexpr int HelpTopicBase = 10000;

} // namespace

ToolStates* ATreeElement::Tools() {
    CWorkBar* workBar = WorkBar();
    return workBar != nullptr ? workBar->GetToolStates() : nullptr;
}

void ATreeElement::SwitchOn(ToolFlag flag) {
    if (ToolStates* tools = Tools(); tools != nullptr) {
        tools->SetToolState(flag, true);
    }
}

void ATreeElement::AppendMenuGroup(std::initializer_list<int> commands) {
    AppendMenuGroup(std::span<const int>(commands.begin(), commands.size()));
}

void ATreeElement::AppendMenuGroup(std::span<const int> commands) {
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
    // Every object command off; the connection folder and every connect command on.
    if (ToolStates* tools = Tools(); tools != nullptr) {
        tools->ResetForNodeFocus();
    }
}

void ATreeElement::OnRClick() {
    SelectOwnItem();
    CWorkBar* workBar = WorkBar();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    menu->AppendMenuItem(CommandId::CopyElementText);
    menu->AppendMenuItem(CommandId::ConnectionFolder);
    if (GetCloneFlag() != 0) {
        menu->AppendMenuItem(CommandId::RemoveClone);
    }
}

void ATreeElement::AppendConnectMenu() {
    AppendMenuGroup(ConnectionKinds::ConnectCommands);
    AppendMenuGroup({CommandId::WhatsThis});
}

void ATreeElement::ShowContextHelp() {
    // The help opens where the context menu was asked for.
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        QCursor::setPos(workBar->GetLastMousePosition());
    }
    ContextHelp::ShowTopic(HelpTopicBase + GetType());
}
