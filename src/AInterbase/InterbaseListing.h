#pragma once

#include "DBUtilities/InterbaseCatalogReader.h"
#include "Tree/TreeFamilyRow.h"
#include "Tree/TreeListingLane.h"

class InterbaseCatalogSession;

// What a node hands its listing when it starts: its identity, the value it keeps in memory (an
// index or table name), the type of its owner and the row's own statement.
struct InterbaseListingInput {
    TreeFamilyIdentity identity;
    QString detail;
    int ownerType = 0;
    const TreeFamilyStatement* statement = nullptr;
};

// The worker's side of an InterBase listing: statements on the session, lookups through the
// catalog reader (whose failures the listing does not stop on), and the children handed over.
class InterbaseListingWorker {
public:
    InterbaseListingWorker(InterbaseCatalogSession& session, const TreeListingLane::Emit& handOver,
                           QString& error);

    // The statement with the escaped name in place of {name}; false when it failed.
    bool Run(const char* statement, const QString& name, int columns,
             const std::function<bool(const QStringList& row)>& sink);
    // The first row of the statement; empty when it failed or found none.
    QStringList First(const char* statement, const QString& name, int columns);
    bool HandOver(TreeFamilyChild child) { return m_handOver(std::move(child)); }
    const InterbaseCatalogReader& Reader() const { return m_reader; }
    QString Literal(const QString& value) const;

private:
    InterbaseCatalogSession& m_session;
    const TreeListingLane::Emit& m_handOver;
    QString& m_error;
    InterbaseCatalogReader m_reader;
};

// The listings of the kinds whose rows need more than the row's statement.
namespace InterbaseListings {
// The row's statement; each index child keeps the name of its table, the row's second column.
bool IndexesWithTables(InterbaseListingWorker& worker, const InterbaseListingInput& input);
// The row's statement; each column labelled with its definition in the folder's table.
bool TableColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input);
// The columns of the index, labelled in the index's table (the detail).
bool IndexColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input);
// The columns of a key: by the index the node keeps, or the one of its constraint.
bool ConstraintColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input);
// The columns of the referencing key (the index the node keeps; none without).
bool ReferencingColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input);
// A foreign key's columns, then the key it references.
bool ForeignKeyColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input);
// The primary key's columns, the key itself and the foreign keys that reference it.
bool PrimaryKey(InterbaseListingWorker& worker, const InterbaseListingInput& input);
// The objects that depend on the owner, or that it depends on, each as a node of its kind.
bool Dependencies(InterbaseListingWorker& worker, const InterbaseListingInput& input);

// The primary key of the table: its constraint and index names, trimmed; empty without one.
QStringList PrimaryKeyNames(const QStringList& row);
} // namespace InterbaseListings
