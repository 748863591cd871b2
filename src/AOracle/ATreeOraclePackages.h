#pragma once

#include "AOracle/ATreeOracleArguments.h"
#include "AOracle/ATreeOracleStoredCode.h"

// Packages and package bodies with their members and the folders that lead from one to the other.

// A package: its source opens in the package editor; expanded it lists the procedures and
// functions it declares, then its body, grants and dependencies.
class ATreeOraclePackage : public ATreeOracleSourceUnit {
    KORVANE_TREE_ELEMENT(ATreeOraclePackage)
public:
    ATreeOraclePackage();
    ATreeOraclePackage(const QString& schema, const QString& name);

    void ListingEnded(bool ok, bool cancelled, const QString& error) override;
};

KORVANE_ORACLE_SOURCE_UNIT(ATreeOraclePackageBody)

// The "Spec" folder of a package body: the members of the package with that name, then its
// grants and dependencies.
class ATreeOraclePackageBodyPackage : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOraclePackageBodyPackage)
public:
    ATreeOraclePackageBodyPackage();

    void ListingEnded(bool ok, bool cancelled, const QString& error) override;
};

// The "Body" folder of a package: the dependencies of the package's body.
class ATreeOraclePackagePackageBody : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOraclePackagePackageBody)
public:
    ATreeOraclePackagePackageBody();
};

// A procedure or function a package declares, one node per overload; it keeps the package and
// the overload with its stored values, so a copy or a node read back from a project file lists
// the same arguments.
class ATreeOraclePackageMember : public ATreeOracleElement, public OraclePackageMember {
public:
    void InitializeClass(const QStringList* parameters) override;
    // Opens nothing: a member's source is its package's.
    void OnDblclk() override {}

    QString MemberPackage() override { return m_package; }
    QString MemberOverload() override { return m_overload; }

protected:
    explicit ATreeOraclePackageMember(const OracleNodeRow& row) : ATreeOracleElement(row) {}

private:
    QString m_overload;
    QString m_package;
};

class ATreeOraclePackageProcedure : public ATreeOraclePackageMember {
    KORVANE_TREE_ELEMENT(ATreeOraclePackageProcedure)
public:
    ATreeOraclePackageProcedure();
};

class ATreeOraclePackageFunction : public ATreeOraclePackageMember {
    KORVANE_TREE_ELEMENT(ATreeOraclePackageFunction)
public:
    ATreeOraclePackageFunction();
};
