// The work tree's part of a right click: the menu of a multiple selection, and the expansion
// toggle while a node is dragged.
#include "AMenu/AMenu.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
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
    {StringId::CompileObjects, 32856, ATreeElement::BitCompile},
    {StringId::EnableObjects, 32938, ATreeElement::BitEnable},
    {StringId::DisableObjects, 32939, ATreeElement::BitDisable},
    {StringId::DropObjects, 32845, ATreeElement::BitDrop},
    {StringId::MarkColumnsUnused, 32937, ATreeElement::BitMarkColumnsUnused},
    {StringId::DropUnusedColumns, 32941, ATreeElement::BitDropUnusedColumns},
    {StringId::RemoveFilesFromProject, 32925, ATreeElement::BitRemoveFile},
    {StringId::SetTablespacesOnline, 829, ATreeElement::BitTablespaceOnline},
    {StringId::SetTablespacesOffline, 828, ATreeElement::BitTablespaceOffline},
    {StringId::DisconnectDatabases, 32852, ATreeElement::BitDisconnect},
};
constexpr int SeparatorAfter = 32845;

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
