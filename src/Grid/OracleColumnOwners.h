#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Which table of a join each shown column of an updateable result belongs to, read from the
// select list: a column qualified by a table or alias belongs to that table, the columns of a
// "q.*" item to q's table (as many as the table has). An unqualified column or an expression
// belongs to no table that the text shows.
namespace OracleColumnOwners {

// Per shown column, the index of the hidden row-id column of its table, or -1. Empty when the
// select list does not account for the shown columns. columnsOf gives the number of columns of a
// table as the FROM list names it (-1 when unknown).
std::vector<int> Find(const QString& updateableStatement, const QStringList& hiddenNames, int shownColumns,
                      const std::function<int(const QString& table)>& columnsOf);

} // namespace OracleColumnOwners
