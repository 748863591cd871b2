// The node's part in the user interface: the tool states it sets on focus, its context menu and
// its context help.
#include "AMenu/AMenu.h"
#include "Shell/CMainFrame.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCursor>
#include <QWhatsThis>

namespace {

using Setter = void (CMainFrame::*)(bool);

// What a focused node switches off: every object command. The MySQL maintenance commands go with
// them, so that they are never offered for a node that is not a MySQL table.
constexpr Setter switchedOff[] = {
    &CMainFrame::SetEditText,          &CMainFrame::SetSourcechecker,   &CMainFrame::SetLock,
    &CMainFrame::SetSession,           &CMainFrame::SetBrowse,          &CMainFrame::SetDbSize,
    &CMainFrame::SetExecute,           &CMainFrame::SetNewObject,       &CMainFrame::SetAlterObject,
    &CMainFrame::SetDropObject,        &CMainFrame::SetSaveObject,      &CMainFrame::SetExtractObject,
    &CMainFrame::SetObjectFinder,      &CMainFrame::SetRefresh,         &CMainFrame::SetDbDisconnect,
    &CMainFrame::SetExplainPlan,       &CMainFrame::SetDebugger,        &CMainFrame::SetMySqlRepair,
    &CMainFrame::SetMySqlCheck,        &CMainFrame::SetMySqlOptimize,   &CMainFrame::SetMySqlAnalyze,
    &CMainFrame::SetProfiler,          &CMainFrame::SetBreak,           &CMainFrame::SetRemoveFile,
    &CMainFrame::SetCreateDB,          &CMainFrame::SetDropDB,          &CMainFrame::SetMarkColumnDrop,
    &CMainFrame::SetDisableObject,     &CMainFrame::SetEnableObject,    &CMainFrame::SetTablespaceOnline,
    &CMainFrame::SetTablespaceOffline, &CMainFrame::SetUsermanager,     &CMainFrame::SetImageViewer,
    &CMainFrame::SetMP3Play,           &CMainFrame::SetCompileSource,   &CMainFrame::SetInstance,
    &CMainFrame::SetDropUnusedColumns, &CMainFrame::SetDatabaseMonitor,
};

// What every focused node offers: the connection folder and the six connect commands.
constexpr Setter switchedOn[] = {
    &CMainFrame::SetConnectionFolder,   &CMainFrame::SetOracleConnect,  &CMainFrame::SetMySqlConnect,
    &CMainFrame::SetInterbaseConnect,   &CMainFrame::SetVelocisConnect, &CMainFrame::SetPostgreSQLConnect,
    &CMainFrame::SetMSSQLServerConnect,
};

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
    CMainFrame* frame = MainFrame();
    if (frame == nullptr) {
        return;
    }
    for (Setter setter : switchedOff) {
        (frame->*setter)(false);
    }
    frame->SetTablespaceChecker(0);
    for (Setter setter : switchedOn) {
        (frame->*setter)(true);
    }
}

void ATreeElement::OnRClick() {
    OnClick();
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
    // There is no help file on this platform: the topic is named in a "What's this" pop-up at the
    // point where the context menu was asked for.
    CWorkBar* workBar = WorkBar();
    const QPoint point = workBar != nullptr ? workBar->GetLastMousePosition() : QCursor::pos();
    QCursor::setPos(point);
    const int topic = HelpTopicBase + GetType();
    QWhatsThis::showText(point,
                         Strings::fill(Strings::load(StringId::HelpTopicMissing), {QString::number(topic)}));
}
