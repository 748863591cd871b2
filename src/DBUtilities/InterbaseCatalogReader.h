#pragma once

#include "DBUtilities/CursorQuery.h"

#include <QString>
#include <functional>
#include <optional>

// The catalog lookups of the InterBase tree over any way of running a statement: the program's
// cursor on the user-interface thread (AInterbaseUtil) or a listing's session on its worker.
// Names go into the statements as string literals.
class InterbaseCatalogReader {
public:
    // Runs a statement of `columns` text columns; `show` says whether a failure is one the user is
    // to be told of at once (the cursor's error box), or only the caller.
    using Query = std::function<QueryRows(const QString& statement, int columns, bool show)>;

    explicit InterbaseCatalogReader(Query query) : m_query(std::move(query)) {}

    // The column's name, its user domain in brackets, array bounds, type with size and
    // " NOT NULL"; empty when a lookup fails.
    QString FormColumnName(const QString& table, const QString& column) const;
    // The table of the index, or empty when none.
    QString ReadTableFromIndex(const QString& index) const;
    // The index that enforces the constraint, or empty when none.
    QString ReadIndexFromConstraint(const QString& constraint) const;

    // The catalog's blank-padded name without its padding.
    static QString TrimmedRight(const QString& text);

private:
    QueryRows query(const QString& statement, int columns, bool show) const {
        return m_query(statement, columns, show);
    }
    std::optional<QStringList> firstRow(const QString& statement, int columns, bool show) const;
    QString lookUp(const char* statement, const QString& name) const;
    int databaseDialect() const;

    Query m_query;
};
