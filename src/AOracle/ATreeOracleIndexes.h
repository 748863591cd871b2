#pragma once

#include "AOracle/ATreeOracleObjectClass.h"

#include <memory>

// An index with its columns, and a table's "Indexes" folder.

KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleTableIndexRoot)

// The picture tells a normal index, a cluster index and any other kind apart. A node made
// without the type (by a dependency list, or from an old project file) shows the other kind's
// picture and reads its type at its first expansion, on the worker with its columns.
class ATreeOracleIndex : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleIndex)
public:
    ATreeOracleIndex();
    ATreeOracleIndex(const QString& schema, const QString& name, const QString& indexType = {});

    void InitializeClass(const QStringList* parameters) override;
    void ListingEnded(bool ok, bool cancelled, const QString& error) override;

    const QString& GetIndexType() const { return m_indexType; }
    void SetIndexType(const QString& indexType);

protected:
    ATreeNodeKind Picture() const override;
    TreeListingLane::Work ListingWork(CatalogSession& session) override;

private:
    QString m_indexType;
    // The type the listing read, handed over once it has ended.
    std::shared_ptr<QString> m_typeRead;
};

// A column of an index: the schema alone, the column's name and type only in its label.
class ATreeOracleIndexColumn : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleIndexColumn)
public:
    ATreeOracleIndexColumn();
    explicit ATreeOracleIndexColumn(const QString& schema);
};
