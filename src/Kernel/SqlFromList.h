#pragma once

#include <QString>
#include <QStringList>

// The tables of a statement's first FROM clause, read from its tokens: string literals, comments
// and quoted names are single tokens, and text in parentheses (subqueries, column lists) belongs
// to no FROM list of the outer statement. "FROM" counts only as a whole word.
namespace SqlFromList {

struct FromList {
    qsizetype fromPosition = -1; // where the keyword starts in the statement; -1 when there is none
    QStringList tables;          // as written, unquoted names upper case, an owner prefix kept
    QStringList aliases;         // one per table; empty where a table has none
};

FromList Read(const QString& statement);
// Appends the tables and aliases of Read to the lists; false, with the lists unchanged, when the
// statement names no table.
bool Extract(QStringList& tables, QStringList& aliases, const QString& statement);

} // namespace SqlFromList
