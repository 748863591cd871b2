#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Selected result cells turned into a WHERE clause for the editor: the statement's own WHERE
// clause goes, each row's cells become one parenthesis of conditions joined by AND, the rows are
// joined by OR on lines of their own.
namespace GeneratedWhereClause {

struct Cell {
    int row = 0;
    QString column; // the header text
    QString text;
    bool numeric = false; // a number column: the value stands bare
};

// A text value as a literal of the statement's dialect, escaped for the session it goes to.
using Literal = std::function<QString(const QString& value)>;

// The most cells one clause takes.
inline constexpr int MaxCells = 100;

// The statement, upper case, cut before its WHERE, followed by the clause and a generated line
// break. The cells are taken from the last one back, each row's other cells with it; text values
// become literals.
QString Generate(const QString& statement, std::vector<Cell> cells, const Literal& literal);

} // namespace GeneratedWhereClause
