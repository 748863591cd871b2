#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class AConnection;
class QWidget;

// The dictionary reads of the Oracle object forms and their grids, on the form's connection with
// the cursor's error display off: the rows as texts, NULL as empty. A query that fails gives
// nothing, and its server text goes once into the output window, so the user learns why a box
// stayed empty. A value longer than its buffer fails the query too, unless cut is given: it is
// then set, and the row kept with the value as it arrived.
namespace OracleFormQuery {

// With describeFailed given, a query whose columns cannot be described (the view may not be read)
// sets it and is not run. The query runs on the connection's worker while the window answers
// (ConnectionTurn::SendWhileAnswering): the window given is grey meanwhile and takes Escape.
std::optional<QList<QStringList>> Rows(AConnection* connection, const QString& statement, int columns,
                                       bool* cut = nullptr, bool* describeFailed = nullptr,
                                       QWidget* window = nullptr);

// A query of a batch: the statement and the columns it reads.
struct Asked {
    QString statement;
    int columns;
};

// The rows of each query, in the order asked, all sent in one turn on the connection's worker
// while the window answers, so that the window waits for the worker once, not once per query.
// Each query fails or gives its rows as Rows would, its server text going into the output window
// in the order asked.
std::vector<std::optional<QList<QStringList>>>
RowsOfEach(AConnection* connection, const std::vector<Asked>& queries, QWidget* window = nullptr);

// One line into the output window.
void ShowLine(const QString& line);

} // namespace OracleFormQuery
