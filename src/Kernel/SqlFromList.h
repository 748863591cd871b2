#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The tables of a statement's first FROM clause, read from its tokens: string literals, comments
// and quoted names are single tokens, and text in parentheses (subqueries, column lists) belongs
// to no FROM list of the outer statement. "FROM" counts only as a whole word.
namespace SqlFromList {

struct FromList {
    qsizetype fromPosition = -1;  // where the keyword starts in the statement; -1 when there is none
    QStringList tables;           // as written, unquoted names upper case, an owner prefix kept
    QStringList aliases;          // one per table; empty where a table has none
    qsizetype firstTableEnd = -1; // just after the first table's name or alias; -1 when none
};

FromList Read(const QString& statement);

// One item of a query's select list, as far as it names a table.
struct SelectItem {
    // The table or alias before the column or the "*" (upper case unless quoted); empty for an
    // unqualified column, a bare "*" or an expression.
    QString qualifier;
    bool star = false; // qualifier.* or a bare *
};

// The items of the select list before the first FROM, in order; empty when there is none.
std::vector<SelectItem> ReadSelectList(const QString& statement);
// Appends the tables and aliases of Read to the lists; false, with the lists unchanged, when the
// statement names no table.
bool Extract(QStringList& tables, QStringList& aliases, const QString& statement);

} // namespace SqlFromList
