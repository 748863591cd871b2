#include "AOracle/ATreeOracleTypes.h"

#include "AOracle/ATreeOracleArguments.h"
#include "AOracle/OracleStoredCodeRows.h"
#include "AOracle/OracleStoredCodeStatements.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"

namespace {

// Where the nodes keep what their rows' layout does not.
constexpr int TypeBodyValidParameter = 2;
enum MethodParameter { TypeName = 2, Results = 3, MethodNumber = 4 };
enum CollectionParameter { ElementOwner = 2, ElementName = 3 };

// The picture of a method that returns a value.
constexpr int FunctionIconId = 141;
constexpr int FunctionImage = 2;

} // namespace

KORVANE_ORACLE_SOURCE_UNIT_DEFINITION(ATreeOracleType, Type)

ATreeOracleTypeBody::ATreeOracleTypeBody() : ATreeOracleSourceUnit(OracleNodeRows::TypeBody) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOracleTypeBody)

void ATreeOracleTypeBody::InitializeClass(const QStringList* parameters) {
    ATreeOracleSourceUnit::InitializeClass(parameters);
    SetStatus(GetStoredParameters().value(TypeBodyValidParameter) != QLatin1String("FALSE") ? 1 : 0);
}

KORVANE_ORACLE_NODE(ATreeOracleTypeTypeBodyRoot, TypeTypeBodyRoot)
KORVANE_ORACLE_NODE(ATreeOracleTypeBodyTypeRoot, TypeBodyTypeRoot)
KORVANE_ORACLE_NODE(ATreeOracleTypeAttributeRoot, TypeAttributeRoot)
KORVANE_ORACLE_NODE(ATreeOracleTypeAttribute, TypeAttribute)
KORVANE_ORACLE_NODE(ATreeOracleTypeMethodRoot, TypeMethodRoot)
KORVANE_ORACLE_NODE(ATreeOracleTypeMethod, TypeMethod)

void ATreeOracleTypeMethod::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
    // The method number is optional: a method node of an older project file has none.
    const QStringList& stored = GetStoredParameters();
    m_typeName = stored.value(TypeName);
    m_results = stored.value(Results);
    m_methodNumber = stored.value(MethodNumber);
}

ATreeNodeKind ATreeOracleTypeMethod::Picture() const {
    ATreeNodeKind kind = ATreeOracleElement::Picture();
    if (m_results != QLatin1String("0")) {
        kind.iconId = FunctionIconId;
        kind.imageIndex = FunctionImage;
    }
    return kind;
}

void ATreeOracleTypeMethod::TakeDetail(const QString& childCount) {
    bool ok = false;
    const int count = childCount.trimmed().toInt(&ok);
    m_childCount = ok ? count : -1;
}

std::optional<int> ATreeOracleTypeMethod::CountWithoutServer() {
    if (m_childCount >= 0 && CountsChildren()) {
        return m_childCount;
    }
    return ATreeOracleElement::CountWithoutServer();
}

QString ATreeOracleTypeMethod::Statement(const char* text, CatalogSession& session) {
    TreeFamilyStatements::NamedValues values = StatementValues();
    // A method node without its number (an older project file) lists by the method's name.
    if (m_methodNumber.isEmpty()) {
        std::erase_if(values, [](const TreeFamilyStatements::NamedValue& value) { return value.number; });
    }
    return TreeFamilyStatements::Fill(text, Identity(), values,
                                      [&session](const QString& value) { return session.literal(value); });
}

QString ATreeOracleTypeMethod::CountStatement(CatalogSession& session) {
    // The count reads what the listing will list: by the method's number where the node has it.
    namespace S = OracleStoredCodeStatements;
    return Statement(m_methodNumber.isEmpty() ? S::MethodParameterCountByName : S::MethodParameterCount,
                     session);
}

TreeListingLane::Work ATreeOracleTypeMethod::ListingWork(CatalogSession& session) {
    const TreeFamilyStatement& listing = OracleNodeRows::MethodParameterListing(!m_methodNumber.isEmpty());
    return OracleStatementListing(Statement(listing.text, session), listing, Identity());
}

KORVANE_ORACLE_NODE(ATreeOracleCollectionTypeRoot, CollectionTypeRoot)
KORVANE_ORACLE_NODE(ATreeOracleCollectionTypeTable, CollectionTypeTable)
KORVANE_ORACLE_NODE(ATreeOracleCollectionTypeVArray, CollectionTypeVArray)

void ATreeOracleCollectionTypeTable::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
    m_elementOwner = GetStoredStringParameter(ElementOwner);
    m_elementName = GetStoredStringParameter(ElementName);
}

std::optional<int> ATreeOracleCollectionTypeTable::CountWithoutServer() {
    return m_elementOwner.isEmpty() ? 0 : ATreeOracleElement::CountWithoutServer();
}

TreeFamilyIdentity ATreeOracleCollectionTypeTable::FolderIdentity() {
    return {m_elementOwner, m_elementName, {}};
}

bool ATreeOracleCollectionTypeTable::WantsFolder(const char*) {
    return !m_elementOwner.isEmpty();
}
