#pragma once

#include "AOracle/ATreeOracleObjectClass.h"

// The folders of a schema's tables, triggers, indexes, clusters, views, sequences, synonyms,
// object tables and snapshots.

KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(ATreeOracleTableRoot)
KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(ATreeOracleTriggerRoot)
KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(ATreeOracleClusterRoot)
KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(ATreeOracleViewRoot)
KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(ATreeOracleSequenceRoot)
KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(ATreeOracleSynonymRoot)
KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(ATreeOracleObjectTableRoot)
KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(ATreeOracleSnapshotRoot)

// The schema's indexes come from the database's view of all indexes when the user may read it,
// else from the view of those the user sees. Each count finds out which, and the listing that
// follows reads the one the last count could read.
class ATreeOracleIndexRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleIndexRoot)
public:
    ATreeOracleIndexRoot();
    explicit ATreeOracleIndexRoot(const QString& schema);

    void InitializeClass(const QStringList* parameters) override;
    bool ReadsDbaView() const { return m_dbaAccess; }

protected:
    QString CountStatement(CatalogSession& session) override;
    // The database's view first, the user's own when it is refused.
    QStringList CountStatements(CatalogSession& session) override;
    void CountedWith(int statement) override;
    TreeListingLane::Work ListingWork(CatalogSession& session) override;

private:
    bool m_dbaAccess = false;
};
