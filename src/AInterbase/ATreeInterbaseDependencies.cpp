#include "AInterbase/ATreeInterbaseDependencies.h"

#include "AInterbase/InterbaseNodeRows.h"
#include "AInterbase/InterbaseStatements.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"

KORVANE_INTERBASE_NODE(ATreeInterbaseDependsOnRoot, DependsOnRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseDependingObjectsRoot, DependingObjectsRoot)

QString ATreeInterbaseDependingObjectsRoot::CountStatement(CatalogSession& session) {
    ATreeElement* owner = GetParentElement();
    if (owner == nullptr || owner->GetType() != InterbaseNodeRows::DomainType) {
        return ATreeInterbaseElement::CountStatement(session);
    }
    return TreeFamilyStatements::Fill(InterbaseStatements::DomainUsersCount, Identity(),
                                      [&session](const QString& value) { return session.literal(value); });
}
