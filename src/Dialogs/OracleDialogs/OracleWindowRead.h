#pragma once

#include "DBUtilities/CursorQuery.h"

#include <QString>
#include <functional>

class AConnection;
class QObject;
class QWidget;

// A window's dictionary read on the connection's worker (ConnectionTurn::RunForWindow): the
// statement runs there on a cursor that keeps its errors, and its rows, or the server's text of
// its failure, reach the answer on the window's thread unless the context has gone by then.
// Escape or Break in the window breaks it at the server (the answer then holds ORA-01013). A
// connection another window's statement holds says it is busy, and the answer gets a failed read
// without a text.
namespace OracleWindowRead {

void Rows(AConnection* connection, QObject* context, QWidget* window, const QString& busyText,
          const QString& statement, int columns, std::function<void(const QueryRows&)> answer);

} // namespace OracleWindowRead
