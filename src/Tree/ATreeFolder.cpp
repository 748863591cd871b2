#include "Tree/ATreeFolder.h"

#include "Tree/ProjectNodeKinds.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QTreeWidgetItem>

KORVANE_REGISTER_TREE_ELEMENT(ATreeFolder)

ATreeFolder::ATreeFolder() {
    SetClassName(RuntimeClass()->m_lpszClassName);
    InitializeClass(nullptr);
}

void ATreeFolder::InitializeClass(const QStringList*) {
    ApplyKind(ProjectNodeKinds::Folder);
    SetAlreadyLoaded(1);
}

bool ATreeFolder::Create(AWorkTree* tree, ATreeElement* parent) {
    QString label;
    if (GetTitle()->isEmpty()) {
        label = Strings::load(StringId::UnnamedFolder);
    } else {
        m_fullText = *GetTitle();
        m_shortName = ProjectNodeKinds::LastPathPart(m_fullText);
        label = m_shortName;
    }
    SetTitle(label);
    return CreateItem(tree, label, ProjectNodeKinds::Folder, parent);
}

ATreeElement* ATreeFolder::Clone(ATreeElement* parent, AConnection*) {
    auto* clone = new ATreeFolder();
    clone->SetCloneFlag(1);
    clone->SetTitle(GetEntry() != nullptr ? GetEntry()->text(0) : *GetTitle());
    clone->Create(GetTreeCtrl(), parent);
    return clone;
}

void ATreeFolder::OnSetFocus() {
    ATreeElement::OnSetFocus();
    SwitchOn(ToolFlag::EditText);
}

void ATreeFolder::OnRClick() {
    ATreeElement::OnRClick();
    AppendMenuGroup({CommandId::EditElementText, CommandId::NewFolder, CommandId::DeleteFolder,
                     CommandId::AddFilesToProject});
}
