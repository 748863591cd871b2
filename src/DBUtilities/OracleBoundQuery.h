#pragma once

#include "DBUtilities/BoundStatement.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

class AConnection;

// Runs an Oracle statement with its values bound on a cursor that keeps its errors (the error
// routine writes them to the trace only), its columns read as trimmed text.
namespace OracleBoundQuery {

struct Rows {
    // The first column could be described: the statement parsed and the session may read it.
    bool described = false;
    // The statement ran and every row was read without an error.
    bool executed = false;
    // The server's reason when it did not.
    QString error;
    std::vector<QStringList> rows;
};

// One row's values as they are read, a value per column; valid until the next row is read. A
// value equal to the one above it is that one's text, shared.
using Values = std::span<const QString>;

// Each row goes to `eachRow` when one is given, without a list of its own, else into the result;
// at most `rowLimit` rows are read when it is not negative.
Rows Run(AConnection* connection, const BoundStatement& statement, int columns,
         const std::function<void(Values)>& eachRow = {}, int rowLimit = -1);

// Runs a statement that answers no rows; true when the server took it, else its reason in
// `error`. With `showErrors` the cursor shows its own error box.
bool Execute(AConnection* connection, const BoundStatement& statement, QString* error = nullptr,
             bool showErrors = false);

// How many of the query's first `columns` columns can be described, in order up to the first
// that cannot; the query is then run once, its answer not read.
int DescribedColumns(AConnection* connection, const QString& query, int columns);

} // namespace OracleBoundQuery
