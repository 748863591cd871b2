#pragma once

#include <QString>

class AInterbaseConnection;

// Catalog lookups that the InterBase tree shares: the label of a column and the table or index
// behind an index or a constraint. Made on the stack for one call; it holds nothing. Names go
// into the statements as string literals.
class AInterbaseUtil {
public:
    // The column's name, its user domain in brackets, array bounds, type with size and
    // " NOT NULL"; empty when a lookup fails.
    QString FormColumnName(AInterbaseConnection* connection, const QString* table,
                           const QString* column) const;
    // The table of the index, or empty when none (a failure shows its error).
    QString ReadTableFromIndex(AInterbaseConnection* connection, const QString* index) const;
    // The index that enforces the constraint, or empty when none (a failure shows its error).
    QString ReadIndexFromConstraint(AInterbaseConnection* connection, const QString* constraint) const;
};
