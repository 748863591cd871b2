#pragma once

#include "AOracle/ATreeOracleStoredCode.h"

// Object types and type bodies with their attributes and methods, and the lists that lead from
// one to the other.

KORVANE_ORACLE_SOURCE_UNIT(ATreeOracleType)

// A type body keeps whether it compiles with its stored values (a node without it is valid).
class ATreeOracleTypeBody : public ATreeOracleSourceUnit {
    KORVANE_TREE_ELEMENT(ATreeOracleTypeBody)
public:
    ATreeOracleTypeBody();

    void InitializeClass(const QStringList* parameters) override;
};

class ATreeOracleTypeTypeBodyRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTypeTypeBodyRoot)
public:
    ATreeOracleTypeTypeBodyRoot();
};

class ATreeOracleTypeBodyTypeRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTypeBodyTypeRoot)
public:
    ATreeOracleTypeBodyTypeRoot();
};

class ATreeOracleTypeAttributeRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTypeAttributeRoot)
public:
    ATreeOracleTypeAttributeRoot();
};

class ATreeOracleTypeAttribute : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTypeAttribute)
public:
    ATreeOracleTypeAttribute();
};

class ATreeOracleTypeMethodRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTypeMethodRoot)
public:
    ATreeOracleTypeMethodRoot();
};

// One method of a type: the procedure's picture when it returns nothing, the function's when it
// returns a value. It keeps its type, its number of results and its method number (which tells
// overloads apart) with its stored values; the method list hands it the count of its parameters
// and results, so making it sends no statement.
class ATreeOracleTypeMethod : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleTypeMethod)
public:
    ATreeOracleTypeMethod();

    void InitializeClass(const QStringList* parameters) override;

protected:
    std::optional<int> CountWithoutServer() override;
    ATreeNodeKind Picture() const override;
    void TakeDetail(const QString& childCount) override;
    QString CountStatement(CatalogSession& session) override;
    TreeListingLane::Work ListingWork(CatalogSession& session) override;

private:
    QString Statement(const char* text, CatalogSession& session);

    QString m_typeName;
    QString m_results;
    QString m_methodNumber;
    int m_childCount = -1;
};

class ATreeOracleCollectionTypeRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleCollectionTypeRoot)
public:
    ATreeOracleCollectionTypeRoot();
};

// A nested table type: expanded it shows its element type when that is a type of a schema; a
// built-in element type (NUMBER, VARCHAR2) is named in its label only.
class ATreeOracleCollectionTypeTable : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleCollectionTypeTable)
public:
    ATreeOracleCollectionTypeTable();

    void InitializeClass(const QStringList* parameters) override;

protected:
    std::optional<int> CountWithoutServer() override;
    TreeFamilyIdentity FolderIdentity() override;
    bool WantsFolder(const char* className) override;

private:
    QString m_elementOwner;
    QString m_elementName;
};

class ATreeOracleCollectionTypeVArray : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleCollectionTypeVArray)
public:
    ATreeOracleCollectionTypeVArray();
};
