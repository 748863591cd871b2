#pragma once

#include <functional>

class AConnection;
class QString;

// Commit and rollback of the SQL editor, as each system ends a transaction: the connection's own
// commit and rollback (Oracle, PostgreSQL, MS SQL Server, which report their errors), a COMMIT or
// ROLLBACK statement through a cursor (InterBase, Velocis); nothing for MySQL. The success line
// goes to the output window; so does a failed Velocis rollback, which the other failures show
// in a box.
namespace TransactionEnd {

using OutputLine = std::function<void(const QString& text)>;

// The system is the DB type code; the statement runs on the connection, which must be of that
// system (else nothing happens).
void End(AConnection* connection, int dbType, bool commit, const OutputLine& show);

} // namespace TransactionEnd
