#include "Tree/ATreeLink.h"

#include "Tree/CWorkBar.h"

KORVANE_REGISTER_TREE_ELEMENT(ATreeLink)

ATreeLink::ATreeLink() {
    SetClassName(RuntimeClass()->m_lpszClassName);
}

ATreeLink::ATreeLink(const QString& schema, const QString& object) {
    SetClassName(RuntimeClass()->m_lpszClassName);
    SetSchema(schema);
    SetObject(object);
    SetType(TypeLink);
}

bool ATreeLink::Create(AWorkTree* tree, ATreeElement* parent, ATreeElement* linked) {
    if (linked == nullptr) {
        return false;
    }
    ATreeElement::Create(tree, *GetTitle(), linked->GetTheIconId(), linked->GetTheIconNo(), parent);
    m_linked = linked;
    if (const int count = linked->checkChild(); count != 0) {
        InsertDummyElement(nullptr);
        addCount(count);
    }
    return true;
}

int ATreeLink::checkChild() {
    return m_linked != nullptr ? m_linked->checkChild() : 0;
}

void ATreeLink::OnExpanding() {
    if (m_linked != nullptr) {
        m_linked->OnExpanding();
    }
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->SetCurrentElement(GetEntry());
    }
}
