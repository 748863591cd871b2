#pragma once

#include "AOracle/OracleRowClass.h"

// The storage of the database: the "Tablespaces" folder with one node per tablespace, whose
// picture shows whether it is online, and below each its dependents and its data files; and the
// "Rollback Segments" folder.

KORVANE_ORACLE_ROW_CLASS(ATreeOracleTablespaceRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleTablespaceDependenciesRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleDataFilesRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleDataFiles)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleRollbackRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleRollback)

// One tablespace with the status the listing read, kept with the node so that a reopened
// project shows the same picture.
class ATreeOracleTablespace : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTablespace)
public:
    ATreeOracleTablespace();

    void InitializeClass(const QStringList* parameters) override;

    const QString& Status() const { return m_status; }

protected:
    // Online or offline, by the status.
    ATreeNodeKind Picture() const override;

private:
    QString m_status;
};
