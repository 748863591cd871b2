#pragma once

#include "AOracle/ATreeOracleObjectClass.h"

// A schema's clusters, sequences and synonyms.

KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleCluster)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleSequence)

// A synonym shows the object it stands for as a node of that object's kind, then the objects
// that depend on the synonym. A target the tree cannot show (another kind, an object through a
// database link, an object that is gone) is one plain item that names it.
class ATreeOracleSynonym : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleSynonym)
public:
    ATreeOracleSynonym();
    ATreeOracleSynonym(const QString& schema, const QString& name);

    void ListingBlock(std::deque<TreeFamilyChild>& children) override;

protected:
    TreeListingLane::Work ListingWork(CatalogSession& session) override;
    // A synonym of PUBLIC is dropped as a public synonym, by its name.
    std::optional<QString> DropStatement(const QString& owner, const QString& name) override;

private:
    void ShowPlainItem(const QString& text);
};
