#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/ATreeNodeClass.h"

// The project root: the top item of the work bar's tree, a member of the work bar, registered
// first and never deleted by the registered list.
class ATreeProject : public ATreeElement {
    KORVANE_TREE_ELEMENT(ATreeProject)
public:
    ATreeProject();

    void OnRClick() override;
    void OnSetFocus() override;
    // Always top-level, whatever parent is given; labelled "unnamed project".
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    // The work bar's root is its member and is never deleted by the list.
    void deInitDelete() override;
};
