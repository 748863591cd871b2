/*
 * Supplies the tree folders that relate an Oracle object to others, and the leaf for a single
 * grant. The two dependency folders share their shape and differ in the SQL their RelationTest
 * returns. The grant folder settles its direction once, in Create, and its label, picture and
 * listing then follow that one flag. A grant leaf has no such flag: it keeps the direction as a
 * stored text parameter and reads it back for its picture.
 */
#include "AOracle/ATreeOracleDependencies.h"

#include "AOracle/OracleStringIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "platform/Strings.h"

namespace {

// The user the server knows the session by; the login as typed, in upper case, where it could
// not be read.
QString SessionUser(ATreeElement* node) {
    // A null node and a connection of another class both end in the empty name below.
    auto* connection = node != nullptr ? dynamic_cast<AOracleConnection*>(node->GetConnection()) : nullptr;
    if (connection == nullptr) {
        return {};
    }
    return connection->GetSessionUser().isEmpty() ? connection->GetUser()->toUpper()
                                                  : connection->GetSessionUser();
}

// The kind comes in by value and just its icon and image index are replaced, so whatever else the
// base class put in it stays.
ATreeNodeKind WithPicture(ATreeNodeKind kind, bool made) {
    const OraclePicture& picture =
        made ? OracleNodeRows::MadeGrantPicture : OracleNodeRows::ReceivedGrantPicture;
    kind.iconId = picture.iconId;
    kind.imageIndex = picture.imageIndex;
    return kind;
}

// Whether the object of the folder uses the changed one, or is used by it; '' is NULL to the
// server, so an empty type asks for no type at all.
constexpr char UsesChanged[] =
    "SELECT 1 FROM sys.all_dependencies WHERE owner = '{schema}' AND name = '{name}' AND ('{type}' IS NULL "
    "OR type = '{type}') AND referenced_owner = '{changed_owner}' AND referenced_name = '{changed_name}'";
// The mirror of UsesChanged: the changed object is now the one that refers, so the folder's type
// is compared with referenced_type. With type PACKAGE BODY a reference to the specification does
// not match; with no type both do.
constexpr char UsedByChanged[] =
    "SELECT 1 FROM sys.all_dependencies WHERE owner = '{changed_owner}' AND name = '{changed_name}' AND "
    "referenced_owner = '{schema}' AND referenced_name = '{name}' AND ('{type}' IS NULL OR referenced_type = "
    "'{type}')";

} // namespace

KORVANE_ORACLE_NODE(ATreeOracleDependentOnRoot, DependentOnRoot)
ATreeOracleDependentOnRoot::ATreeOracleDependentOnRoot(const QString& owner, const QString& name,
                                                       const QString& objectType)
    : ATreeOracleElement(OracleNodeRows::DependentOnRoot, TreeFamilyIdentity{owner, name, {}}) {
    // StoreParameter skips an empty type, so an object other than a package stores nothing here.
    StoreParameter(2, objectType);
}

const char* ATreeOracleDependentOnRoot::RelationTest() const {
    return UsesChanged;
}

KORVANE_ORACLE_NODE(ATreeOracleDependentObjectsRoot, DependentObjectsRoot)
ATreeOracleDependentObjectsRoot::ATreeOracleDependentObjectsRoot(const QString& owner, const QString& name,
                                                                 const QString& objectType)
    : ATreeOracleElement(OracleNodeRows::DependentObjectsRoot, TreeFamilyIdentity{owner, name, {}}) {
    StoreParameter(2, objectType);
}

const char* ATreeOracleDependentObjectsRoot::RelationTest() const {
    return UsedByChanged;
}

KORVANE_ORACLE_NODE(ATreeOracleGrantMadeRoot, GrantMadeRoot)
ATreeOracleGrantMadeRoot::ATreeOracleGrantMadeRoot(const QString& owner, const QString& name)
    : ATreeOracleElement(OracleNodeRows::GrantMadeRoot, TreeFamilyIdentity{owner, name, {}}) {}

bool ATreeOracleGrantMadeRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    // A copy below a project folder has the connection of its own.
    ATreeElement* connected = parent != nullptr && parent->GetConnection() != nullptr ? parent : this;
    // This has to come before the base Create, because FolderLabel, Picture and ListingStatement
    // read m_made. Without an Oracle connection the user passed is empty.
    m_made = OracleNodeRows::GrantsAreMade(SessionUser(connected), *GetSchema());
    return ATreeOracleElement::Create(tree, parent);
}

QString ATreeOracleGrantMadeRoot::FolderLabel() const {
    return Strings::load(m_made ? StringId::OracleGrantsMade : StringId::OracleGrantsReceived);
}

ATreeNodeKind ATreeOracleGrantMadeRoot::Picture() const {
    return WithPicture(ATreeOracleElement::Picture(), m_made);
}

const TreeFamilyStatement* ATreeOracleGrantMadeRoot::ListingStatement() const {
    return &OracleNodeRows::GrantListing(m_made);
}

KORVANE_ORACLE_NODE(ATreeOracleGrantMade, GrantMade)
ATreeOracleGrantMade::ATreeOracleGrantMade(const QString& owner, bool made)
    : ATreeOracleElement(OracleNodeRows::GrantMade, TreeFamilyIdentity{owner, {}, {}}) {
    // Picture looks this value up by the name "made", so the row must give that name to index 1,
    // and the spelling must match there.
    StoreParameter(1, made ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

ATreeNodeKind ATreeOracleGrantMade::Picture() const {
    // A value other than TRUE, a missing one included, gives the received picture.
    return WithPicture(ATreeOracleElement::Picture(), NamedParameter("made") == QLatin1StringView("TRUE"));
}
