#pragma once

#include <QString>

class AConnection;
class AMySqlConnection;
class APostgreSQLConnection;

// Values that go into SQL as string literals of their dialect, escaped so that no value can end
// the literal early and change what a statement does.
namespace SqlLiteral {
// 'value' with inner single quotes doubled (InterBase, Velocis, Oracle).
QString quoted(const QString& value);
// N'value' with inner single quotes doubled (MS SQL Server; the N keeps the text Unicode).
QString nationalQuoted(const QString& value);
// 'value' escaped by the client library on the session, which knows its character set and
// whether the server reads backslashes as escapes (MySQL). Quoted as `quoted` when the
// connection has no session.
QString mySqlQuoted(AMySqlConnection& connection, const QString& value);
// The contents of a PostgreSQL literal, for a statement that has the quotes around them: escaped
// by the client library on the session, which knows whether the server reads backslashes as
// escapes (standard_conforming_strings). Without a session quotes and backslashes are doubled.
QString postgreSQLEscaped(APostgreSQLConnection& connection, const QString& value);
// 'value' as the session of that system reads it: escaped on the session for MySQL and
// PostgreSQL, quotes doubled for the others. Without a session (null) the MySQL and PostgreSQL
// forms escape both characters that could end the literal, whichever way a backslash is read.
QString forSession(AConnection* session, int dbType, const QString& value);
} // namespace SqlLiteral
