/*
 * Titles the document after the database and user of the work bar's selected node, looked up at
 * each SetTitle call. Without a work bar or a selection, the caller's title is used.
 */
#include "Dialogs/OracleDialogs/AOracleDatabaseDoc.h"

#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace {

// Turns a missing text into an empty one.
QString TextOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

} // namespace

void AOracleDatabaseDoc::SetTitle(const QString& title) {
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    ADocument::SetTitle(node == nullptr
                            ? title
                            : Strings::fill(Strings::load(StringId::OracleDatabaseTitle),
                                            {TextOf(node->GetDatabase()), TextOf(node->GetUser())}));
}
