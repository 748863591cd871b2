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
// project shows the same picture. It is set online and offline; the server's status after that
// is kept in the same way.
class ATreeOracleTablespace : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTablespace)
public:
    ATreeOracleTablespace();

    void InitializeClass(const QStringList* parameters) override;
    // ALTER TABLESPACE ... ONLINE and OFFLINE.
    void OnEnableObject() override;
    void OnDisableObject() override;

    const QString& Status() const { return m_status; }

private:
    void SetOnline(bool online);
    // The server took the change: the node and the project keep the new state.
    void TookState(const QString& keyword);
    void TakeStatus(const QString& status);

    QString m_status;
};
