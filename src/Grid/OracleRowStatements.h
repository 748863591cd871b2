#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The statements that write an edited Oracle row back by its row id. Names go in as quoted
// identifiers; every text value and every row id is a bound placeholder, so no cell text is ever
// part of the SQL. A number goes in as it was typed, once it has been checked to be one (bound as
// text it would be read by the session's decimal setting).
namespace OracleRowStatements {

// One statement and the values of its placeholders :1, :2, ... in order.
struct Statement {
    QString sql;
    QStringList binds;
    // The block returns the new row's id into one more placeholder after the binds.
    bool returnsRowid = false;
};

// A column's value as a statement gets it.
struct ColumnValue {
    QString column;
    QString value;
    bool numeric = false; // a number column: the value goes in bare
};

// The table of a hidden row-id column ("SCOTT?EMP?ROWID" gives "SCOTT.EMP"); empty for a name
// without "?".
QString TableOfHiddenColumn(const QString& hiddenName);
// The table as quoted identifiers, owner and name each on its own ("SCOTT"."EMP").
QString QuotedTable(const QString& table);
// An optional sign, digits with at most one decimal point, an optional exponent.
bool IsNumber(const QString& text);
// The value as the output window shows what was written: a number bare, a text between single
// quotes with inner quotes doubled.
QString ShownValue(const QString& value, bool numeric);

// UPDATE table SET column = value WHERE ROWID = :n; none for a number column whose value is
// not a number.
std::optional<Statement> Update(const QString& table, const ColumnValue& value, const QString& rowid);
Statement Delete(const QString& table, const QString& rowid);
// The insert block that returns the new row's id; an empty value is NULL. None when a number
// column's value is not a number.
std::optional<Statement> Insert(const QString& table, const std::vector<ColumnValue>& values);

} // namespace OracleRowStatements
