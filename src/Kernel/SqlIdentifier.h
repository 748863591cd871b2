#pragma once

#include <QString>

// Names that go into SQL, quoted as identifiers of their dialect with the inner quote
// character doubled, so that no name can change what a statement does.
namespace SqlIdentifier {
// `name` (MySQL).
QString backtickQuoted(const QString& name);
// "name" (PostgreSQL, InterBase, Oracle, and the standard form Velocis reads).
QString doubleQuoted(const QString& name);
// [name] (MS SQL Server).
QString bracketQuoted(const QString& name);
// The form of the system with this DB type code.
QString quotedFor(int dbType, const QString& name);
} // namespace SqlIdentifier
