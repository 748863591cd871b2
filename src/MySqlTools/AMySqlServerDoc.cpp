#include "MySqlTools/AMySqlServerDoc.h"

#include "AMySql/MySqlCatalog.h"
#include "Editor/CSampleView.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"

namespace {

QString TextOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

} // namespace

AMySqlServerDoc::AMySqlServerDoc(QObject* parent) : CSampleDoc(parent) {}

void AMySqlServerDoc::SetTitle(const QString& title) {
    // The window shows no text of the node it was opened for: no editor title either.
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetElementOfView(nullptr, 0);
    }
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    CSampleDoc::SetTitle(
        node == nullptr ? title
                        : MySqlCatalog::ServerTitle(TextOf(node->GetHost()), TextOf(node->GetPort()),
                                                    TextOf(node->GetUser()), TextOf(node->GetDatabase())));
}

bool AMySqlServerDoc::OnNewDocument() {
    // The list windows keep no text.
    return ADocument::OnNewDocument();
}
