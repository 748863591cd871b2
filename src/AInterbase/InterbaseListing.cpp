/*
 * Lists the children of InterBase nodes whose rows need more than one statement. Each listing runs
 * a statement through the worker, turns every row it keeps into a child and hands it over; extra
 * lookups for labels, flags or table names run from inside the row callback. A failed main
 * statement ends the listing with false and its message, while failed lookups only leave a value
 * empty. A child's detail, the index or table name, is what a later listing of that child starts
 * from.
 */
#include "AInterbase/InterbaseListing.h"

#include "AInterbase/InterbaseCatalogSession.h"
#include "AInterbase/InterbaseNodeRows.h"
#include "AInterbase/InterbaseStatements.h"
#include "AInterbase/InterbaseStringIds.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <array>

namespace {

namespace Sql = InterbaseStatements;

QString Trimmed(const QString& text) {
    return InterbaseCatalogReader::TrimmedRight(text);
}

// The node a dependency row of that type becomes, and where its system flag is read.
struct DependencyKind {
    const char* typeName;
    const char* className;
    // Null where no flag is read; Dependencies then hands the node over without one.
    const char* flagTable;
    const char* flagColumn;
};

// The index entry has to stay last: Dependencies recognises it through back() to give the child
// its table name.
constexpr std::array<DependencyKind, 6> DependencyKinds{{
    {"RELATION", "ATreeInterbaseTable", "RDB$RELATIONS", "RDB$RELATION_NAME"},
    {"VIEW", "ATreeInterbaseView", nullptr, nullptr},
    {"TRIGGER", "ATreeInterbaseTrigger", "RDB$TRIGGERS", "RDB$TRIGGER_NAME"},
    {"PROCEDURE", "ATreeInterbaseProcedure", "RDB$PROCEDURES", "RDB$PROCEDURE_NAME"},
    {"EXCEPTION", "ATreeInterbaseException", "RDB$EXCEPTIONS", "RDB$EXCEPTION_NAME"},
    {"INDEX", "ATreeInterbaseIndex", "rdb$indices", "RDB$INDEX_NAME"},
}};

// Matches the whole type name, so the caller must trim the padding first. Null means that the type
// has no node class here.
const DependencyKind* KindOf(const QString& typeName) {
    for (const DependencyKind& kind : DependencyKinds) {
        if (typeName == QLatin1String(kind.typeName)) {
            return &kind;
        }
    }
    return nullptr;
}

// The columns of the index as column nodes, each labelled in the index's table.
bool KeyColumns(InterbaseListingWorker& worker, const QString& schema, const QString& index) {
    return worker.Run(Sql::KeyColumns, index, 1, [&](const QStringList& row) {
        // This lookup runs while the cursor of the key's own statement is still open on the same
        // session.
        const QString table = worker.Reader().ReadTableFromIndex(index);
        return worker.HandOver({{schema, row.value(0)}, worker.Reader().FormColumnName(table, row.value(0))});
    });
}

// The index the key node keeps, or the one its constraint names.
QString KeyIndex(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    // The detail saves a statement when the node still has it; otherwise the name of the node must
    // be a constraint name.
    return input.detail.isEmpty() ? worker.Reader().ReadIndexFromConstraint(input.identity.name)
                                  : input.detail;
}

} // namespace

// The worker keeps references to the session, the hand-over function and the error text, so all
// three must outlive it. The reader's callback captures this, so a copied or moved worker would
// hold a reader that still calls the old one.
InterbaseListingWorker::InterbaseListingWorker(InterbaseCatalogSession& session,
                                               const TreeListingLane::Emit& handOver, QString& error)
    : m_session(session), m_handOver(handOver), m_error(error),
      m_reader([this](const QString& statement, int columns, bool) {
          // A failed lookup leaves its value empty; the listing goes on.
          QueryRows result;
          // Kept apart from m_error, which is left to the statements that go through Run.
          QString ignored;
          result.executed = m_session.run(
              statement, columns,
              [&result](const QStringList& row) {
                  result.rows.append(row);
                  return true;
              },
              ignored);
          return result;
      }) {}

QString InterbaseListingWorker::Literal(const QString& value) const {
    return m_session.literal(value);
}

bool InterbaseListingWorker::Run(const char* statement, const QString& name, int columns,
                                 const std::function<bool(const QStringList& row)>& sink) {
    // Only the middle value is filled in; the outer two stay empty, as these statements are
    // selected by name alone. Literal doubles the quotes, so O'NEIL goes in as O''NEIL.
    const QString text = TreeFamilyStatements::Fill(statement, {QString(), name, QString()},
                                                    [this](const QString& value) { return Literal(value); });
    // A sink that returns false stops the fetching, yet the result is still true: false is kept
    // for a failed statement.
    return m_session.run(text, columns, sink, m_error);
}

QStringList InterbaseListingWorker::First(const char* statement, const QString& name, int columns) {
    QStringList first;
    QString ignored;
    const QString text = TreeFamilyStatements::Fill(statement, {QString(), name, QString()},
                                                    [this](const QString& value) { return Literal(value); });
    m_session.run(
        text, columns,
        [&first](const QStringList& row) {
            first = row;
            // Stops after one row, so the rest of the result is not fetched.
            return false;
        },
        ignored);
    return first;
}

namespace InterbaseListings {

QStringList PrimaryKeyNames(const QStringList& row) {
    if (row.isEmpty()) {
        return {};
    }
    return {Trimmed(row.value(0)), Trimmed(row.value(1))};
}

bool IndexesWithTables(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    // The node's row must supply both a statement and a child function here, and the second column
    // fetched must be the table name.
    const TreeFamilyStatement& statement = *input.statement;
    return worker.Run(statement.text, input.identity.name, statement.columns, [&](const QStringList& row) {
        // The index's table comes with its row: no lookup of its own per index.
        TreeFamilyChild child = statement.child(row, input.identity);
        child.detail = Trimmed(row.value(1));
        return worker.HandOver(std::move(child));
    });
}

bool TableColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    const TreeFamilyStatement& statement = *input.statement;
    return worker.Run(statement.text, input.identity.name, statement.columns, [&](const QStringList& row) {
        TreeFamilyChild child = statement.child(row, input.identity);
        // Replaces the plain name that the child function set as the label; the stored name stays
        // as fetched.
        child.title = worker.Reader().FormColumnName(input.identity.name, row.value(0));
        return worker.HandOver(std::move(child));
    });
}

bool IndexColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    const TreeFamilyIdentity& index = input.identity;
    return worker.Run(Sql::IndexSegments, index.name, 1, [&](const QStringList& row) {
        // The children carry the schema and name of the index itself; the column shows in the
        // label only.
        return worker.HandOver({{index.schema, index.name},
                                worker.Reader().FormColumnName(input.detail, Trimmed(row.value(0)))});
    });
}

bool ConstraintColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    // Also serves a reference node: ForeignKeyColumns gives it the constraint as its name and no
    // detail, so KeyIndex looks the index up by that constraint.
    return KeyColumns(worker, input.identity.schema, KeyIndex(worker, input));
}

bool ReferencingColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    // A node read from a file written without its index lists nothing.
    return input.detail.isEmpty() || KeyColumns(worker, input.identity.schema, input.detail);
}

bool ForeignKeyColumns(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    const QString schema = input.identity.schema;
    // Read once and used twice, for the key's own columns and for the key it references.
    const QString index = KeyIndex(worker, input);
    if (!KeyColumns(worker, schema, index)) {
        return false;
    }
    const QString title = Strings::load(StringId::IbReference);
    return worker.Run(Sql::ReferencedKey, index, 2, [&](const QStringList& row) {
        const QString constraint = Trimmed(row.value(1));
        return worker.HandOver({{schema, constraint},
                                Strings::fill(title, {Trimmed(row.value(0)), constraint}),
                                "ATreeInterbaseReference"});
    });
}

// Takes four steps in a fixed order: find the index, list its columns, add the key node, then add
// the referencing keys. The folder's name is the name of the table throughout.
bool PrimaryKey(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    const TreeFamilyIdentity& folder = input.identity;
    QString index;
    const auto first = [&index](const QStringList& row) {
        index = Trimmed(row.value(0));
        return false;
    };
    // A table without a primary key is no failure: the callback never runs, index stays empty and
    // the listing goes on to the key node.
    if (!worker.Run(Sql::PrimaryKeyIndex, folder.name, 1, first)) {
        return false;
    }
    const bool columns = worker.Run(Sql::IndexSegments, index, 1, [&](const QStringList& row) {
        return worker.HandOver({{folder.schema, row.value(0)},
                                worker.Reader().FormColumnName(folder.name, row.value(0)),
                                "ATreeInterbaseTableColumn"});
    });
    if (!columns) {
        return false;
    }
    const QStringList names = PrimaryKeyNames(worker.First(Sql::PrimaryKeyNames, folder.name, 2));
    // First gives no row for a missing key, so the node then shows the text for no element instead
    // of a constraint name.
    const QString key = names.isEmpty() ? Strings::load(StringId::NoneElement) : names.first();
    if (!worker.HandOver({{folder.schema, folder.name}, key, "ATreeInterbasePrimaryKey"})) {
        // A refused hand-over means that the listing should stop, not that it failed, so the
        // result is true and the last statement is not run.
        return true;
    }
    const QString title = Strings::load(StringId::IbReferencedBy);
    return worker.Run(Sql::ReferencedBy, folder.name, 3, [&](const QStringList& row) {
        // The referencing key's index is kept with the node, so that a reloaded one lists again.
        return worker.HandOver({{folder.schema, folder.name, row.value(2)},
                                Strings::fill(title, {Trimmed(row.value(0)), Trimmed(row.value(1))}),
                                "ATreeInterbaseReferencedBy"});
    });
}

bool Dependencies(InterbaseListingWorker& worker, const InterbaseListingInput& input) {
    const char* statement = input.statement->text;
    // Compares pointers, not text: the row must hold the Sql::Dependents constant itself. Domains
    // need another statement to find what uses them.
    if (statement == Sql::Dependents && input.ownerType == InterbaseNodeRows::DomainType) {
        statement = Sql::DomainUsers;
    }
    const QString schema = input.identity.schema;
    return worker.Run(statement, input.identity.name, 2, [&](const QStringList& row) {
        const QString name = Trimmed(row.value(0));
        const DependencyKind* kind = KindOf(Trimmed(row.value(1)));
        if (kind == nullptr) {
            // Skips a type without a node class and goes on with the next row; false would end the
            // listing.
            return true;
        }
        if (kind->flagTable == nullptr) {
            return worker.HandOver({{schema, name}, name, kind->className});
        }
        // The table and column names go in first and First then fills in the object's name. For a
        // TRIGGER row they are RDB$TRIGGERS and RDB$TRIGGER_NAME.
        const QString flagStatement =
            QString::fromLatin1(Sql::SystemFlag)
                .arg(QLatin1String(kind->flagTable), QLatin1String(kind->flagColumn));
        // The temporary byte array lives until the end of this whole expression, so the pointer
        // stays valid while First runs.
        const QString flag = worker.First(flagStatement.toLatin1().constData(), name, 1).value(0);
        TreeFamilyChild child{{schema, name, flag}, name, kind->className};
        // Comparing the pointers is enough, since both sides come from the same array. An index
        // needs its table name as detail, because IndexColumns labels the columns with it.
        if (kind->className == DependencyKinds.back().className) {
            child.detail = Trimmed(worker.First(Sql::IndexTable, name, 1).value(0));
        }
        return worker.HandOver(std::move(child));
    });
}

} // namespace InterbaseListings
