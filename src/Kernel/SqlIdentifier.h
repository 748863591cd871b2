#pragma once

#include <QString>

// Names that go into SQL, quoted as identifiers of their dialect with the inner quote
// character doubled, so that no name can change what a statement does.
namespace SqlIdentifier {
// `name` (MySQL).
QString backtickQuoted(const QString& name);
// "name" (PostgreSQL, InterBase, Oracle).
QString doubleQuoted(const QString& name);
} // namespace SqlIdentifier
