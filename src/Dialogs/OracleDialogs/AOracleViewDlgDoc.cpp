#include "Dialogs/OracleDialogs/AOracleViewDlgDoc.h"

#include "Tree/HandOverState.h"

bool AOracleViewDlgDoc::OnNewDocument() {
    if (!ADocument::OnNewDocument()) {
        return false;
    }
    DeleteContents();
    HandOverState* state = HandOverState::Application();
    const QString text = state != nullptr ? state->GetSqlStatementForBrowsing(1) : QString();
    CSampleTextBuffer& buffer = GetTextBuffer();
    if (text.isEmpty()) {
        buffer.InitNew(CCrystalTextBuffer::NewTextMode, true);
    } else {
        buffer.InitNew(CCrystalTextBuffer::NewTextMode, false);
        buffer.LoadFromString(text);
    }
    if (state != nullptr) {
        state->SetElementOfView(nullptr, 0);
    }
    ADocument::SetTitle(QStringLiteral("View : "));
    return true;
}
