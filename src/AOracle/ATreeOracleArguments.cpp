#include "AOracle/ATreeOracleArguments.h"

#include "AOracle/OracleStoredCodeRows.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"

#include <QTreeWidgetItem>

namespace {

// Where the folder keeps what the row's layout does not: the overload and the package.
enum ArgumentRootParameter { Overload = 2, Package = 3 };
// Where an argument keeps whether it is the return value.
constexpr int ReturnValueParameter = 2;

const QString ReturnValueWord = QStringLiteral("ReturnValue");

// The picture of a return value.
constexpr int ReturnValueIconId = 233;
constexpr int ReturnValueImage = 52;

} // namespace

TreeListingLane::Work OracleStatementListing(QString text, const TreeFamilyStatement& statement,
                                             const TreeFamilyIdentity& identity) {
    return [text = std::move(text), &statement,
            identity](CatalogSession& on, const TreeListingLane::Emit& handOver, QString& error) {
        return on.run(
            text, statement.columns,
            [&](const QStringList& row) { return handOver(statement.child(row, identity)); }, error);
    };
}

KORVANE_ORACLE_NODE(ATreeOracleArgumentRoot, ArgumentRoot)

ATreeOracleArgumentRoot::ATreeOracleArgumentRoot(const QString& schema, const QString& unit,
                                                 const QString* overload)
    : ATreeOracleElement(OracleNodeRows::ArgumentRoot, {schema, unit, {}}) {
    if (overload != nullptr) {
        SetStoredStringParameter(*overload, Overload);
        m_overload = *overload;
    }
}

void ATreeOracleArgumentRoot::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
    // Both are optional: a folder of a stand-alone unit has neither.
    const QStringList& stored = GetStoredParameters();
    m_overload = stored.value(Overload);
    m_package = stored.value(Package);
}

bool ATreeOracleArgumentRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    if (auto* member = dynamic_cast<OraclePackageMember*>(parent); member != nullptr) {
        SetStoredStringParameter(member->MemberOverload(), Overload);
        m_overload = member->MemberOverload();
        SetPackageName(member->MemberPackage());
    }
    return ATreeOracleElement::Create(tree, parent);
}

void ATreeOracleArgumentRoot::SetPackageName(const QString& package) {
    if (GetStoredParameters().size() <= Overload) {
        SetStoredStringParameter(m_overload, Overload);
    }
    SetStoredStringParameter(package, Package);
    m_package = package;
}

QString ATreeOracleArgumentRoot::Statement(const char* text, CatalogSession& session) {
    return TreeFamilyStatements::Fill(text, Identity(), StatementValues(),
                                      [&session](const QString& value) { return session.literal(value); });
}

QString ATreeOracleArgumentRoot::CountStatement(CatalogSession& session) {
    return Statement(OracleNodeRows::ArgumentCount(!m_package.isEmpty()), session);
}

TreeListingLane::Work ATreeOracleArgumentRoot::ListingWork(CatalogSession& session) {
    const TreeFamilyStatement& listing = OracleNodeRows::ArgumentListing(!m_package.isEmpty());
    return OracleStatementListing(Statement(listing.text, session), listing, Identity());
}

ATreeOracleArgumentLeaf::ATreeOracleArgumentLeaf(const OracleNodeRow& row) : ATreeOracleElement(row) {}

void ATreeOracleArgumentLeaf::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
    m_returnValue = GetStoredBoolParameter(ReturnValueParameter);
}

void ATreeOracleArgumentLeaf::SetTitle(const QString& text) {
    const QString labelStart = ReturnValueWord + u' ';
    ATreeOracleElement::SetTitle(m_returnValue && text.startsWith(labelStart) ? text.mid(labelStart.size())
                                                                              : text);
}

ATreeNodeKind ATreeOracleArgumentLeaf::Picture() const {
    ATreeNodeKind kind = ATreeOracleElement::Picture();
    if (m_returnValue) {
        kind.iconId = ReturnValueIconId;
        kind.imageIndex = ReturnValueImage;
    }
    return kind;
}

QString ATreeOracleArgumentLeaf::CloneTitle() {
    return *GetTitle();
}

bool ATreeOracleArgumentLeaf::Create(AWorkTree* tree, ATreeElement* parent) {
    if (!ATreeOracleElement::Create(tree, parent)) {
        return false;
    }
    if (m_returnValue && GetEntry() != nullptr) {
        GetEntry()->setText(0, ReturnValueWord + u' ' + *GetTitle());
    }
    return true;
}

ATreeOracleArgument::ATreeOracleArgument() : ATreeOracleArgumentLeaf(OracleNodeRows::Argument) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOracleArgument)

ATreeOracleTypeArgument::ATreeOracleTypeArgument() : ATreeOracleArgumentLeaf(OracleNodeRows::TypeArgument) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOracleTypeArgument)
