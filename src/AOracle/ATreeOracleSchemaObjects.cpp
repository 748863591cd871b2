#include "AOracle/ATreeOracleSchemaObjects.h"

#include "AOracle/OracleSchemaObjectRows.h"
#include "DBUtilities/OracleStatements.h"
#include "Tree/AWorkTree.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/gui/NodeImages.h"

#include <QTreeWidgetItem>

KORVANE_ORACLE_OBJECT(ATreeOracleCluster, Cluster)
KORVANE_ORACLE_OBJECT(ATreeOracleSequence, Sequence)
KORVANE_ORACLE_OBJECT(ATreeOracleSynonym, Synonym)

namespace {

constexpr const char* DependentObjects = "ATreeOracleDependentObjectsRoot";

} // namespace

TreeListingLane::Work ATreeOracleSynonym::ListingWork(CatalogSession& session) {
    namespace S = OracleSchemaObjectStatements;
    const TreeFamilyIdentity identity = Identity();
    const auto escape = [&session](const QString& value) { return session.literal(value); };
    return [target = TreeFamilyStatements::Fill(S::SynonymTarget, identity, escape),
            own = TreeFamilyStatements::Fill(S::SynonymRow, identity, escape),
            identity](CatalogSession& on, const TreeListingLane::Emit& handOver, QString& error) {
        QStringList row;
        const auto first = [&row](const QStringList& fetched) {
            row = fetched;
            return false;
        };
        if (!on.run(target, 5, first, error)) {
            return false;
        }
        TreeFamilyChild shown;
        if (!row.isEmpty()) {
            shown =
                OracleNodeRows::SynonymTargetChild(row.value(3), row.value(0), row.value(1), row.value(4));
        } else {
            if (!on.run(own, 3, first, error)) {
                return false;
            }
            // A remote object is named as the link reaches it; the kind of a missing one is unknown.
            const QString link = row.value(2);
            const QString name =
                link.isEmpty() ? row.value(1) : QStringLiteral("%1@%2").arg(row.value(1), link);
            if (!row.isEmpty()) {
                shown = OracleNodeRows::SynonymTargetChild(QString(), row.value(0), name, QString());
            }
        }
        if (!shown.title.isEmpty() && !handOver(std::move(shown))) {
            return true;
        }
        return handOver({{identity.schema, identity.name}, identity.name, DependentObjects});
    };
}

std::optional<QString> ATreeOracleSynonym::DropStatement(const QString& owner, const QString& name) {
    if (owner == QLatin1String("PUBLIC")) {
        return OracleStatements::Drop("DROP PUBLIC SYNONYM ", owner, name, false);
    }
    return ATreeOracleElement::DropStatement(owner, name);
}

void ATreeOracleSynonym::ShowPlainItem(const QString& text) {
    // An item of no node, which the synonym's next refresh takes away with its children.
    auto* item = new QTreeWidgetItem(GetEntry());
    item->setText(
        0, Strings::fill(QStringLiteral("%s %s"), {Strings::load(StringId::ErrorLoadingElement), text}));
    GetTreeCtrl()->SetItemImage(item, NodeImages::kPlaceholder, false);
}

void ATreeOracleSynonym::ListingBlock(std::deque<TreeFamilyChild>& children) {
    while (!children.empty()) {
        std::deque<TreeFamilyChild> one;
        one.push_back(std::move(children.front()));
        children.pop_front();
        if (one.front().childClass == nullptr) {
            ShowPlainItem(one.front().title);
        } else {
            ATreeOracleElement::ListingBlock(one);
        }
    }
}
