#pragma once

#include <QString>

class AMySqlConnection;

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
} // namespace SqlLiteral
