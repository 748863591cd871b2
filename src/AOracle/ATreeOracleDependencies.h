#pragma once

#include "AOracle/ATreeOracleElement.h"

// The lists that relate an object to others, below the object's node: "Dependent On" (what the
// object references, read through its object id), "Dependent Objects" (what references it) and
// the grants on it, "Grants Made" when the session's user owns the object (or both are SYS or
// INTERNAL), else "Grants Received", with one leaf per grant. A package passes its object type
// (PACKAGE or PACKAGE BODY) to the dependency lists; every other owner passes none.

class ATreeOracleDependentOnRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleDependentOnRoot)
public:
    ATreeOracleDependentOnRoot();
    ATreeOracleDependentOnRoot(const QString& owner, const QString& name, const QString& objectType = {});

    // A row when the object uses the changed one.
    const char* RelationTest() const override;
};

class ATreeOracleDependentObjectsRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleDependentObjectsRoot)
public:
    ATreeOracleDependentObjectsRoot();
    ATreeOracleDependentObjectsRoot(const QString& owner, const QString& name,
                                    const QString& objectType = {});

    // A row when the changed object uses this one.
    const char* RelationTest() const override;
};

class ATreeOracleGrantMadeRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleGrantMadeRoot)
public:
    ATreeOracleGrantMadeRoot();
    ATreeOracleGrantMadeRoot(const QString& owner, const QString& name);

    // Decides made or received by the session user of the parent's connection.
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    bool Made() const { return m_made; }

protected:
    QString FolderLabel() const override;
    ATreeNodeKind Picture() const override;
    const TreeFamilyStatement* ListingStatement() const override;

private:
    bool m_made = false;
};

class ATreeOracleGrantMade : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleGrantMade)
public:
    ATreeOracleGrantMade();
    ATreeOracleGrantMade(const QString& owner, bool made);

protected:
    // Made grants and received ones have pictures of their own.
    ATreeNodeKind Picture() const override;
};
