#include "Tree/ATreeProject.h"

#include "Tree/CWorkBar.h"
#include "Tree/ProjectNodeKinds.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

KORVANE_REGISTER_TREE_ELEMENT(ATreeProject)

ATreeProject::ATreeProject() {
    SetClassName(RuntimeClass()->m_lpszClassName);
    ApplyKind(ProjectNodeKinds::Project);
    SetAlreadyLoaded(1);
}

bool ATreeProject::Create(AWorkTree* tree, ATreeElement*) {
    SetTitle(Strings::load(StringId::UnnamedProject));
    return CreateItem(tree, *GetTitle(), ProjectNodeKinds::Project, nullptr);
}

void ATreeProject::OnSetFocus() {
    ATreeElement::OnSetFocus();
    SwitchOn(ToolFlag::EditText);
}

void ATreeProject::OnRClick() {
    ATreeElement::OnRClick();
    AppendMenuGroup({CommandId::EditElementText, CommandId::NewFolder, CommandId::AddFilesToProject});
}

void ATreeProject::deInitDelete() {
    CWorkBar* workBar = WorkBar();
    if (workBar == nullptr || workBar->GetProjectRoot() != this) {
        delete this;
    }
}
