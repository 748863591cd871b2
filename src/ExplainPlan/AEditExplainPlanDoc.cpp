#include "ExplainPlan/AEditExplainPlanDoc.h"

#include "Editor/CSampleView.h"
#include "Tree/HandOverState.h"

bool AEditExplainPlanDoc::OnNewDocument() {
    if (!ADocument::OnNewDocument()) {
        return false;
    }
    DeleteContents();
    GetTextBuffer().InitNew(CCrystalTextBuffer::NewTextMode, true);
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetElementOfView(nullptr, 0);
    }
    return true;
}
