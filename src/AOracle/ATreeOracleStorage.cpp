#include "AOracle/ATreeOracleStorage.h"

#include "AOracle/OracleSecurityStorageRows.h"

KORVANE_ORACLE_NODE(ATreeOracleTablespaceRoot, TablespaceRoot)
KORVANE_ORACLE_NODE(ATreeOracleTablespace, Tablespace)
KORVANE_ORACLE_NODE(ATreeOracleTablespaceDependenciesRoot, TablespaceDependenciesRoot)
KORVANE_ORACLE_NODE(ATreeOracleDataFilesRoot, DataFilesRoot)
KORVANE_ORACLE_NODE(ATreeOracleDataFiles, DataFiles)
KORVANE_ORACLE_NODE(ATreeOracleRollbackRoot, RollbackRoot)
KORVANE_ORACLE_NODE(ATreeOracleRollback, Rollback)

void ATreeOracleTablespace::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
    m_status = GetStoredStringParameter(OracleNodeRows::TablespaceStatusParameter);
}

ATreeNodeKind ATreeOracleTablespace::Picture() const {
    ATreeNodeKind kind = ATreeOracleElement::Picture();
    if (!OracleNodeRows::IsOnline(m_status)) {
        kind.iconId = OracleNodeRows::TablespaceOfflineIconId;
        kind.imageIndex = OracleNodeRows::TablespaceOfflineImageIndex;
    }
    return kind;
}
