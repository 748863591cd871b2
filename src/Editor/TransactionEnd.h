#pragma once

#include <functional>

class AConnection;
class QString;

// Commit and rollback of the SQL editor, as each system ends a transaction: a COMMIT or ROLLBACK
// statement through a cursor (Oracle, InterBase, Velocis). PostgreSQL, MS SQL Server and MySQL
// first look whether a transaction is open (a MySQL session commits each statement by itself
// until START TRANSACTION, BEGIN or autocommit off) and say so when none is, in the server's own
// words where it has them. The line that says what happened goes to the output window; so do the
// failures of PostgreSQL, MS SQL Server, MySQL and Oracle and a failed Velocis rollback, which
// the other failures show in a box.
namespace TransactionEnd {

using OutputLine = std::function<void(const QString& text)>;

// The system is the DB type code; the statement runs on the connection, which must be of that
// system (else nothing happens). True when the session holds no uncommitted work afterwards
// (ended, or nothing was open).
bool End(AConnection* connection, int dbType, bool commit, const OutputLine& show);

// Whether the server of the system tells whether a transaction is open: PostgreSQL, MS SQL Server
// and MySQL. For the others the caller keeps its own account of the changes.
bool ServerKnowsOpenTransaction(int dbType);

// Whether the session holds work that a commit would keep, as far as the system tells: PostgreSQL,
// MS SQL Server and MySQL by the server's transaction state; the others are asked by the caller's
// own bookkeeping, so false here.
bool HoldsOpenTransaction(AConnection* connection, int dbType);

} // namespace TransactionEnd
