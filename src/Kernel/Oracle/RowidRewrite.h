#pragma once

#include <QString>
#include <QStringList>

// The ROWID rewrite that lets the result grid edit a query's rows: each table of the FROM list
// gets a hidden ROWID column at the front of the select list, and a bare "*" becomes the
// tables' own columns. Keywords are searched in an upper-case copy, but the text itself keeps
// its case, so string literals and quoted names mean what they meant.
namespace RowidRewrite {

// The FROM-list reader: the tables of the first FROM and their aliases (empty where a table has
// none), upper case, in FROM order. False, with both lists unchanged, when there is none.
bool ExtractTablesFromSQL(QStringList& tables, QStringList& aliases, const QString& statement);

struct Result {
    bool rewritten = false; // false: no SELECT or no table found
    QString statement;
    int tables = 0;
};

Result rewrite(const QString& statement);

// The text with every character upper-cased on its own, so positions stay the same.
QString upperSameLength(const QString& text);

} // namespace RowidRewrite
