#pragma once

#include "AOracle/ATreeOracleObjectClass.h"

// Tables with their columns, and object tables.

KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleTable)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleObjectTableColumnRoot)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleObjectTableSnapshotLogs)

// A table's "Columns". While columns of the table are marked unused it reads "Columns - marked
// as unused[n]" and shows no count, so that nothing rewrites that label.
class ATreeOracleTableColumnRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTableColumnRoot)
public:
    ATreeOracleTableColumnRoot();
    ATreeOracleTableColumnRoot(const QString& schema, const QString& table);

    // The number of unused columns is sent for before the folder's count, on its parent's
    // connection, so that a folder with unused columns never shows a count.
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    void RefreshNode() override;

protected:
    QString FolderLabel() const override;
    bool ShowsCount() const override;

private:
    // Reads the number of the table's unused columns on the connection's worker, with the counts
    // of the table's folders when they count, and labels the folder by it when it arrives.
    void CheckUnusedColumns(AConnection* connection);
    void TakeUnused(const QString& unused);

    // The number of unused columns as the server gave it; empty when there are none.
    QString m_unused;
};

// A column of a table: its name is the object, its table a stored parameter of its own.
class ATreeOracleTableColumn : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTableColumn)
public:
    ATreeOracleTableColumn();
    ATreeOracleTableColumn(const QString& schema, const QString& table, const QString& column);

    QString GetTableName() const;
};

// A column of an object type: its one child is the type.
class ATreeOracleTableColumnType : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTableColumnType)
public:
    ATreeOracleTableColumnType();
    ATreeOracleTableColumnType(const QString& schema, const QString& table, const QString& typeOwner,
                               const QString& typeName);

protected:
    TreeListingLane::Work ListingWork(CatalogSession& session) override;
};

// An object table shows the type it is made of, then its folders.
class ATreeOracleObjectTable : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleObjectTable)
public:
    ATreeOracleObjectTable();
    ATreeOracleObjectTable(const QString& schema, const QString& name);

protected:
    TreeListingLane::Work ListingWork(CatalogSession& session) override;
};

// Stores the parameters of a node made with more values than its identity.
void StoreOracleParameters(ATreeElement& node, const QStringList& parameters);
