#include "AOracle/ATreeOracleConstraints.h"

#include "AOracle/ATreeOracleTables.h"
#include "AOracle/OracleSchemaObjectRows.h"
#include "AOracle/OracleSchemaObjectStringIds.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/Strings.h"

#include <vector>

namespace {

namespace S = OracleSchemaObjectStatements;

// The referenced key's parameters follow the schema and the column the constraint read last.
constexpr int ReferenceOwnerParameter = 2;
// The referencing key's parameters follow the schema.
constexpr int ReferenceByOwnerParameter = 1;

// Runs a statement and keeps its rows.
bool Rows(CatalogSession& on, const QString& statement, int columns, QList<QStringList>& rows,
          QString& error) {
    return on.run(
        statement, columns, [&rows](const QStringList& row) { return rows << row, true; }, error);
}

} // namespace

KORVANE_ORACLE_OBJECT(ATreeOracleTableConstraintRoot, TableConstraintRoot)

KORVANE_ORACLE_NODE(ATreeOracleTableConstraintColumn, TableConstraintColumn)
ATreeOracleTableConstraintColumn::ATreeOracleTableConstraintColumn(const QString& schema)
    : ATreeOracleElement(OracleNodeRows::TableConstraintColumn, {schema, {}, {}}) {}

KORVANE_ORACLE_NODE(ATreeOracleTableConstraint, TableConstraint)
ATreeOracleTableConstraint::ATreeOracleTableConstraint(const QString& schema, const QString& table,
                                                       const QString& type, const QString& status)
    : ATreeOracleElement(OracleNodeRows::TableConstraint) {
    StoreOracleParameters(*this, {schema, table, type, status});
}

bool ATreeOracleTableConstraint::Create(AWorkTree* tree, ATreeElement* parent) {
    SetObject(*GetTitle());
    return ATreeOracleElement::Create(tree, parent);
}

std::optional<int> ATreeOracleTableConstraint::CountWithoutServer() {
    if (!CountsChildren()) {
        return -1;
    }
    return GetStoredParameters().value(OracleNodeRows::ConstraintTypeParameter) == QLatin1String("C") ? 0 : 1;
}

ATreeNodeKind ATreeOracleTableConstraint::Picture() const {
    const QStringList& stored = GetStoredParameters();
    return OracleNodeRows::ConstraintPicture(stored.value(OracleNodeRows::ConstraintTypeParameter),
                                             stored.value(OracleNodeRows::ConstraintStatusParameter));
}

TreeListingLane::Work ATreeOracleTableConstraint::ListingWork(CatalogSession& session) {
    const auto escape = [&session](const QString& value) { return session.literal(value); };
    const TreeFamilyIdentity constraint{*GetSchema(), *GetObjectA(), *GetSchema()};
    const QString type = GetStoredParameters().value(OracleNodeRows::ConstraintTypeParameter);
    const QString own = TreeFamilyStatements::Fill(S::ConstraintRow, constraint, escape);
    return
        [columns = TreeFamilyStatements::Fill(S::ConstraintColumns, constraint, escape),
         referencedBy = TreeFamilyStatements::Fill(S::ReferencedBy, constraint, escape), own, constraint,
         primary = type == QLatin1String("P"), foreign = type == QLatin1String("R"),
         refBy = Strings::load(StringId::OracleReferencedBy), ref = Strings::load(StringId::OracleReferences),
         escape](CatalogSession& on, const TreeListingLane::Emit& handOver, QString& error) {
            QList<QStringList> rows;
            if (!Rows(on, columns, 1, rows, error)) {
                return false;
            }
            std::vector<TreeFamilyChild> made;
            for (const QStringList& row : rows) {
                made.push_back(OracleNodeRows::TableConstraint.family.listing->child(row, constraint));
            }
            // A key without columns in the catalog gets no references either.
            const QString lastColumn = rows.isEmpty() ? QString() : rows.last().value(0);
            if (primary && !rows.isEmpty()) {
                QList<QStringList> referencing;
                if (!Rows(on, referencedBy, 3, referencing, error)) {
                    return false;
                }
                for (const QStringList& row : referencing) {
                    made.push_back({{constraint.schema, row.value(0), row.value(2)},
                                    Strings::fill(refBy, {row.value(0), row.value(1), row.value(2)}),
                                    "ATreeOracleTableConstraintReferenceBy"});
                }
            }
            if (foreign && !rows.isEmpty()) {
                QList<QStringList> mine;
                QList<QStringList> referenced;
                if (!Rows(on, own, 5, mine, error)) {
                    return false;
                }
                const QStringList key = mine.value(0);
                const QString keyRow =
                    TreeFamilyStatements::Fill(S::ConstraintRow, {key.value(3), key.value(4), {}}, escape);
                if (!mine.isEmpty() && !Rows(on, keyRow, 5, referenced, error)) {
                    return false;
                }
                if (!referenced.isEmpty()) {
                    const QStringList& row = referenced.first();
                    made.push_back({{constraint.schema, lastColumn, row.value(0), row.value(2)},
                                    Strings::fill(ref, {row.value(0), row.value(1), row.value(2)}),
                                    "ATreeOracleTableConstraintReference"});
                }
            }
            for (TreeFamilyChild& child : made) {
                if (!handOver(std::move(child))) {
                    break;
                }
            }
            return true;
        };
}

ATreeOracleConstraintEnd::ATreeOracleConstraintEnd(const OracleNodeRow& row, int ownerParameter)
    : ATreeOracleElement(row), m_ownerParameter(ownerParameter) {}

ATreeOracleConstraintEnd::ATreeOracleConstraintEnd(const OracleNodeRow& row, int ownerParameter,
                                                   const QStringList& parameters)
    : ATreeOracleElement(row), m_ownerParameter(ownerParameter) {
    StoreOracleParameters(*this, parameters);
}

bool ATreeOracleConstraintEnd::Create(AWorkTree* tree, ATreeElement* parent) {
    SetObject(*GetTitle());
    return ATreeOracleElement::Create(tree, parent);
}

TreeListingLane::Work ATreeOracleConstraintEnd::ListingWork(CatalogSession& session) {
    // The key at the other end is named by the node's own parameters; its columns are made with
    // the node's schema.
    const QStringList& stored = GetStoredParameters();
    return StatementListing(
        *OracleNodeRows::TableConstraint.family.listing,
        {stored.value(m_ownerParameter), stored.value(m_ownerParameter + 1), *GetSchema()}, session);
}

ATreeOracleTableConstraintReference::ATreeOracleTableConstraintReference()
    : ATreeOracleConstraintEnd(OracleNodeRows::TableConstraintReference, ReferenceOwnerParameter) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOracleTableConstraintReference)
ATreeOracleTableConstraintReference::ATreeOracleTableConstraintReference(const QString& schema,
                                                                         const QString& column,
                                                                         const QString& referencedOwner,
                                                                         const QString& referencedConstraint)
    : ATreeOracleConstraintEnd(OracleNodeRows::TableConstraintReference, ReferenceOwnerParameter,
                               {schema, column, referencedOwner, referencedConstraint}) {}

ATreeOracleTableConstraintReferenceBy::ATreeOracleTableConstraintReferenceBy()
    : ATreeOracleConstraintEnd(OracleNodeRows::TableConstraintReferenceBy, ReferenceByOwnerParameter) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOracleTableConstraintReferenceBy)
ATreeOracleTableConstraintReferenceBy::ATreeOracleTableConstraintReferenceBy(const QString& schema,
                                                                             const QString& owner,
                                                                             const QString& constraint)
    : ATreeOracleConstraintEnd(OracleNodeRows::TableConstraintReferenceBy, ReferenceByOwnerParameter,
                               {schema, owner, constraint}) {}
