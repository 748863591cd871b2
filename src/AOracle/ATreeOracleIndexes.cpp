/*
 * Provides the index nodes of the Oracle tree and finds out the index type that decides their
 * picture. The type is given when the node is made or read from its stored parameters; if it is
 * missing, ListingWork reads it on the worker ahead of the columns, and ListingEnded stores it and
 * redraws the node.
 */
#include "AOracle/ATreeOracleIndexes.h"

#include "AOracle/OracleSchemaObjectRows.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"

KORVANE_ORACLE_OBJECT(ATreeOracleTableIndexRoot, TableIndexRoot)

KORVANE_ORACLE_NODE(ATreeOracleIndexColumn, IndexColumn)
ATreeOracleIndexColumn::ATreeOracleIndexColumn(const QString& schema)
    : ATreeOracleElement(OracleNodeRows::IndexColumn, {schema, {}, {}}) {}

KORVANE_ORACLE_NODE(ATreeOracleIndex, Index)

ATreeOracleIndex::ATreeOracleIndex(const QString& schema, const QString& name, const QString& indexType)
    : ATreeOracleElement(OracleNodeRows::Index, {schema, name, {}}) {
    if (!indexType.isEmpty()) {
        SetIndexType(indexType);
    }
}

void ATreeOracleIndex::InitializeClass(const QStringList* parameters) {
    // The base class has to take the parameters first, because the type is then read from the
    // stored ones.
    ATreeOracleElement::InitializeClass(parameters);
    // A missing type is no damage to a project file: the node reads it when it is expanded.
    m_indexType = GetStoredParameters().value(OracleNodeRows::IndexTypeParameter);
}

void ATreeOracleIndex::SetIndexType(const QString& indexType) {
    // Member and stored parameter change together; with the member alone, the next InitializeClass
    // would lose the type.
    m_indexType = indexType;
    SetStoredStringParameter(indexType, OracleNodeRows::IndexTypeParameter);
}

ATreeNodeKind ATreeOracleIndex::Picture() const {
    ATreeNodeKind kind = ATreeOracleElement::Picture();
    // CLUSTER gets 318 and 80, NORMAL keeps the base picture, and other types, an empty one not
    // yet read included, get 319 and 81. The last two cases that set a picture also replace the
    // invalid one.
    if (m_indexType == QLatin1String("CLUSTER")) {
        kind.iconId = 318;
        kind.imageIndex = 80;
    } else if (m_indexType != QLatin1String("NORMAL")) {
        kind.iconId = 319;
        kind.imageIndex = 81;
    }
    return kind;
}

TreeListingLane::Work ATreeOracleIndex::ListingWork(CatalogSession& session) {
    TreeListingLane::Work columns = ATreeOracleElement::ListingWork(session);
    if (!m_indexType.isEmpty()) {
        return columns;
    }
    namespace S = OracleSchemaObjectStatements;
    const auto escape = [&session](const QString& value) { return session.literal(value); };
    // The node and the work share this string, so the worker can write to it even if the node has
    // let go of it. The statements are filled now, so the worker does not touch the node.
    m_typeRead = std::make_shared<QString>();
    return [columns = std::move(columns), typeRead = m_typeRead,
            dba = TreeFamilyStatements::Fill(S::DbaIndexType, Identity(), escape),
            all = TreeFamilyStatements::Fill(S::AllIndexType, Identity(), escape)](
               CatalogSession& on, const TreeListingLane::Emit& handOver, QString& error) {
        const auto take = [&typeRead](const QStringList& row) {
            *typeRead = row.value(0);
            return false;
        };
        // Without the database's view the user's own tells the type of an index it can see.
        QString refused;
        // The second view is tried only when the first statement fails, not when it finds no row.
        // Errors go to refused, apart from error, so a type that cannot be read does not fail the
        // columns.
        if (!on.run(dba, 1, take, refused)) {
            on.run(all, 1, take, refused);
        }
        return columns(on, handOver, error);
    };
}

void ATreeOracleIndex::ListingEnded(bool ok, bool cancelled, const QString& error) {
    // Null means the type was known beforehand. A type that was read is kept even if the columns
    // failed; an empty one stays unknown, and the next listing asks again.
    if (m_typeRead != nullptr) {
        if (!m_typeRead->isEmpty()) {
            SetIndexType(*m_typeRead);
            const ATreeNodeKind kind = Picture();
            ShowPicture(kind.iconId, kind.imageIndex);
        }
        m_typeRead.reset();
    }
    ATreeOracleElement::ListingEnded(ok, cancelled, error);
}
