#pragma once

#include "AOracle/ATreeOracleElement.h"

// The schema's Java objects, operators, database links, libraries and directories, with their
// folders.

// A Java class, source or resource: it only shows itself, with the picture of an invalid object
// while the catalog says it does not compile.
class ATreeOracleJavaObject : public ATreeOracleElement {
public:
    bool Create(AWorkTree* tree, ATreeElement* parent) override;

protected:
    explicit ATreeOracleJavaObject(const OracleNodeRow& row) : ATreeOracleElement(row) {}
    void TakeDetail(const QString& status) override;
};

// A database link: only the session user's own links and the public ones can be dropped, the
// public ones by their own statement; the drop of another user's link sends nothing.
class ATreeOracleDatabaseLink : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleDatabaseLink)
public:
    ATreeOracleDatabaseLink();
    int OnDropObject() override;
    void OnRClick() override;
    void OnSetFocus() override;

private:
    bool Droppable();
};

#define KORVANE_ORACLE_OBJECT_CLASS(Class, Base)                                                             \
    class Class : public Base {                                                                              \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
    };

KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleJavaClassRoot, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleJavaSourceRoot, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleJavaResourceRoot, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleOperatorRoot, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleDatabaseLinkRoot, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleLibraryRoot, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleDirectoryRoot, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleJavaClass, ATreeOracleJavaObject)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleJavaSource, ATreeOracleJavaObject)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleJavaResource, ATreeOracleJavaObject)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleOperator, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleLibrary, ATreeOracleElement)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleDirectory, ATreeOracleElement)
