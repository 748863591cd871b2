#include "AOracle/ATreeOracleSchemaFolders.h"

#include "AOracle/OracleSchemaObjectRows.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"

KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleTableRoot, TableRoot)
KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleTriggerRoot, TriggerRoot)
KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleClusterRoot, ClusterRoot)
KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleViewRoot, ViewRoot)
KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleSequenceRoot, SequenceRoot)
KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleSynonymRoot, SynonymRoot)
KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleObjectTableRoot, ObjectTableRoot)
KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleSnapshotRoot, SnapshotRoot)
KORVANE_ORACLE_SCHEMA_FOLDER(ATreeOracleIndexRoot, IndexRoot)

void ATreeOracleIndexRoot::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
    m_dbaAccess = false;
}

QString ATreeOracleIndexRoot::CountStatement(CatalogSession& session) {
    const auto escape = [&session](const QString& value) { return session.literal(value); };
    const TreeFamilyIdentity identity = Identity();
    QString error;
    m_dbaAccess = session.run(
        TreeFamilyStatements::Fill(OracleSchemaObjectStatements::CountDbaIndexes, identity, escape), 1,
        [](const QStringList&) { return false; }, error);
    return m_dbaAccess
               ? TreeFamilyStatements::Fill(OracleSchemaObjectStatements::CountDbaIndexes, identity, escape)
               : ATreeOracleElement::CountStatement(session);
}

QStringList ATreeOracleIndexRoot::CountStatements(CatalogSession& session) {
    const auto escape = [&session](const QString& value) { return session.literal(value); };
    return {TreeFamilyStatements::Fill(OracleSchemaObjectStatements::CountDbaIndexes, Identity(), escape),
            ATreeOracleElement::CountStatement(session)};
}

void ATreeOracleIndexRoot::CountedWith(int statement) {
    m_dbaAccess = statement == 0;
}

TreeListingLane::Work ATreeOracleIndexRoot::ListingWork(CatalogSession& session) {
    return m_dbaAccess ? StatementListing(OracleNodeRows::DbaIndexListing, Identity(), session)
                       : ATreeOracleElement::ListingWork(session);
}
