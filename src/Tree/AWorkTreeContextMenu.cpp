// The work tree's part of a right click: the menu of a multiple selection, and the expansion
// toggle while a node is dragged.
#include "AMenu/AMenu.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"

namespace {

struct SelectionCommand {
    int captionId;
    int commandId;
    // The bit every selected node must have for the command to stay enabled.
    long bit;
};

// In menu order; a separator follows the drop command.
constexpr SelectionCommand SelectionCommands[] = {
    {StringId::CompileObjects, CommandId::CompileObject, ATreeElement::BitCompile},
    {StringId::EnableObjects, CommandId::EnableObject, ATreeElement::BitEnable},
    {StringId::DisableObjects, CommandId::DisableObject, ATreeElement::BitDisable},
    {StringId::DropObjects, CommandId::DropObject, ATreeElement::BitDrop},
    {StringId::MarkColumnsUnused, CommandId::MarkColumnsUnused, ATreeElement::BitMarkColumnsUnused},
    {StringId::DropUnusedColumns, CommandId::DropUnusedColumns, ATreeElement::BitDropUnusedColumns},
    {StringId::RemoveFilesFromProject, CommandId::RemoveFiles, ATreeElement::BitRemoveFile},
    {StringId::SetTablespacesOnline, CommandId::TablespaceOnline, ATreeElement::BitTablespaceOnline},
    {StringId::SetTablespacesOffline, CommandId::TablespaceOffline, ATreeElement::BitTablespaceOffline},
    {StringId::DisconnectDatabases, CommandId::Disconnect, ATreeElement::BitDisconnect},
};
constexpr int SeparatorAfter = CommandId::DropObject;

} // namespace

void AWorkTree::FillMultipleSelectionMenu() {
    AMenu* menu = m_workBar->GetMenu();
    for (const SelectionCommand& command : SelectionCommands) {
        menu->AppendMenuItem(command.commandId, command.captionId);
        if (command.commandId == SeparatorAfter) {
            menu->addSeparator();
        }
    }
    for (QTreeWidgetItem* item = GetFirstSelectedItem(); item != nullptr; item = GetNextSelectedItem(item)) {
        const ATreeElement* node = m_workBar->FindElementByItem(item);
        if (node == nullptr) {
            continue;
        }
        for (const SelectionCommand& command : SelectionCommands) {
            if (!node->TestBitMask(command.bit)) {
                menu->EnableMenuItem(command.commandId, false);
            }
        }
    }
}

void AWorkTree::ToggleExpansionAtDragPoint() {
    if (QTreeWidgetItem* item = GetItemFromPoint(m_lastDragPoint.x(), m_lastDragPoint.y()); item != nullptr) {
        item->setExpanded(!item->isExpanded());
    }
}
