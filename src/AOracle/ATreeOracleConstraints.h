#pragma once

#include "AOracle/ATreeOracleObjectClass.h"

// A table's constraints: each with its columns, a primary key with the foreign keys that
// reference it, a foreign key with the key it references.

KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleTableConstraintRoot)

// The constraint's name is its label; its picture tells its type and whether it is enabled.
class ATreeOracleTableConstraint : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTableConstraint)
public:
    ATreeOracleTableConstraint();
    ATreeOracleTableConstraint(const QString& schema, const QString& table, const QString& type,
                               const QString& status);

    bool Create(AWorkTree* tree, ATreeElement* parent) override;

protected:
    // A check constraint has nothing below it.
    std::optional<int> CountWithoutServer() override;
    ATreeNodeKind Picture() const override;
    // The columns and the keys at the other end in one listing: all of them or, when a
    // statement fails, none.
    TreeListingLane::Work ListingWork(CatalogSession& session) override;
};

// A column of a constraint; its name is its label.
class ATreeOracleTableConstraintColumn : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTableConstraintColumn)
public:
    ATreeOracleTableConstraintColumn();
    explicit ATreeOracleTableConstraintColumn(const QString& schema);
};

// The key at the other end of a reference ("Ref: ..." of a foreign key, "Ref by: ..." of a
// primary key), which lists that key's columns.
class ATreeOracleConstraintEnd : public ATreeOracleElement {
public:
    bool Create(AWorkTree* tree, ATreeElement* parent) override;

protected:
    ATreeOracleConstraintEnd(const OracleNodeRow& row, int ownerParameter);
    ATreeOracleConstraintEnd(const OracleNodeRow& row, int ownerParameter, const QStringList& parameters);
    TreeListingLane::Work ListingWork(CatalogSession& session) override;

private:
    int m_ownerParameter;
};

class ATreeOracleTableConstraintReference : public ATreeOracleConstraintEnd {
    KORVANE_TREE_ELEMENT(ATreeOracleTableConstraintReference)
public:
    ATreeOracleTableConstraintReference();
    ATreeOracleTableConstraintReference(const QString& schema, const QString& column,
                                        const QString& referencedOwner, const QString& referencedConstraint);
};

class ATreeOracleTableConstraintReferenceBy : public ATreeOracleConstraintEnd {
    KORVANE_TREE_ELEMENT(ATreeOracleTableConstraintReferenceBy)
public:
    ATreeOracleTableConstraintReferenceBy();
    ATreeOracleTableConstraintReferenceBy(const QString& schema, const QString& owner,
                                          const QString& constraint);
};
