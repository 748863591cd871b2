#pragma once

#include "DBUtilities/BoundStatement.h"

#include <QString>
#include <QStringList>
#include <functional>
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

// Each row goes to `eachRow` when one is given, else into the result; at most `rowLimit` rows
// are read when it is not negative.
Rows Run(AConnection* connection, const BoundStatement& statement, int columns,
         const std::function<void(const QStringList&)>& eachRow = {}, int rowLimit = -1);

} // namespace OracleBoundQuery
