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
    // The expand button until the linked node's count says there is nothing below.
    InsertDummyElement(nullptr);
    linked->CountChildren([this, alive = std::weak_ptr<void>(m_alive)](int count) {
        if (alive.expired()) {
            return;
        }
        if (count == 0) {
            DeleteDummyElement();
        } else {
            addCount(count);
        }
    });
    return true;
}

void ATreeLink::CountChildren(const std::function<void(int count)>& show) {
    if (m_linked != nullptr) {
        m_linked->CountChildren(show);
    } else {
        show(0);
    }
}

void ATreeLink::OnExpanding() {
    if (m_linked != nullptr) {
        m_linked->OnExpanding();
    }
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->SetCurrentElement(GetEntry());
    }
}
