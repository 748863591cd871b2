#include "ObjectFinder/AObjectFinderDoc.h"

#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/Strings.h"

namespace {

constexpr int DatabaseAndUser = 5194;

struct TitlePrefix {
    int dbType;
    int prefix;
};

constexpr TitlePrefix Prefixes[] = {
    {DbType::Oracle, 61487}, {DbType::MySql, 61488}, {DbType::Velocis, 61490}, {DbType::Interbase, 61489}};

QString TextOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

} // namespace

void AObjectFinderDoc::SetTitle(const QString&) {
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    const ConnectionKind* kind = node != nullptr ? ConnectionKinds::ofElementType(node->GetType()) : nullptr;
    QString title;
    for (const TitlePrefix& row : Prefixes) {
        if (kind != nullptr && row.dbType == kind->dbType) {
            const QString database =
                TextOf(row.dbType == DbType::MySql ? node->GetSchema() : node->GetDatabase());
            title = Strings::fill(Strings::load(row.prefix) + Strings::load(DatabaseAndUser),
                                  {database, TextOf(node->GetUser())});
        }
    }
    ADocument::SetTitle(title);
}
