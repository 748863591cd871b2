#pragma once

#include "AOracle/ATreeOracleElement.h"

// A listing of one statement the node filled itself, whose rows make children as the statement says.
TreeListingLane::Work OracleStatementListing(QString text, const TreeFamilyStatement& statement,
                                             const TreeFamilyIdentity& identity);

// A procedure or function a package declares: the package's name and the member's overload
// (empty when it has none), which its argument list lists by.
class OraclePackageMember {
public:
    virtual ~OraclePackageMember() = default;
    virtual QString MemberPackage() = 0;
    virtual QString MemberOverload() = 0;
};

// The "Arguments" folder of a stored unit and one argument. A package's member lists its own
// overload's arguments among the package's; the package name and the overload are kept with the
// folder's stored values, so that a folder read back from a project file lists the same.
class ATreeOracleArgumentRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleArgumentRoot)
public:
    ATreeOracleArgumentRoot();
    // A null overload stores none: the unit has no overloads.
    ATreeOracleArgumentRoot(const QString& schema, const QString& unit, const QString* overload);

    void InitializeClass(const QStringList* parameters) override;
    // Below a package's member the folder lists that member's arguments.
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    // The unit is a member of that package.
    void SetPackageName(const QString& package);

protected:
    QString CountStatement(CatalogSession& session) override;
    TreeListingLane::Work ListingWork(CatalogSession& session) override;

private:
    QString Statement(const char* text, CatalogSession& session);

    QString m_overload;
    QString m_package;
};

// One argument: name, direction and data type; a return value has no name of its own and its
// label says so. The title stays the bare text, so a copy or a reread node does not say it twice.
class ATreeOracleArgumentLeaf : public ATreeOracleElement {
public:
    void InitializeClass(const QStringList* parameters) override;
    // A label read back from a project file loses the return value's word again.
    void SetTitle(const QString& text) override;
    bool Create(AWorkTree* tree, ATreeElement* parent) override;

protected:
    explicit ATreeOracleArgumentLeaf(const OracleNodeRow& row);
    ATreeNodeKind Picture() const override;
    QString CloneTitle() override;

private:
    bool m_returnValue = false;
};

// An argument of a procedure or function.
class ATreeOracleArgument : public ATreeOracleArgumentLeaf {
    KORVANE_TREE_ELEMENT(ATreeOracleArgument)
public:
    ATreeOracleArgument();
};

// A parameter or the result of an object type's method.
class ATreeOracleTypeArgument : public ATreeOracleArgumentLeaf {
    KORVANE_TREE_ELEMENT(ATreeOracleTypeArgument)
public:
    ATreeOracleTypeArgument();
};
