#pragma once

#include <QString>
#include <optional>

// Names that go into SQL, quoted as identifiers of their dialect with the inner quote
// character doubled, so that no name can change what a statement does.
namespace SqlIdentifier {
// `name` (MySQL).
QString backtickQuoted(const QString& name);
// "name" (PostgreSQL, InterBase, and the standard form Velocis reads). Not for Oracle, which
// accepts no quote inside a name: see oracleName.
QString doubleQuoted(const QString& name);
// [name] (MS SQL Server).
QString bracketQuoted(const QString& name);
// The form of the system with this DB type code.
QString quotedFor(int dbType, const QString& name);

// The longest Oracle identifier in bytes: from release 12.2 on, and before it.
inline constexpr int OracleNameBytes = 128;
inline constexpr int OracleLegacyNameBytes = 30;

// An Oracle name as DDL writes it: bare when it is a plain upper-case identifier
// ([A-Z][A-Z0-9_$#]*) that is no reserved word, else between double quotes. No name when it
// cannot be written at all: empty, longer than maxBytes (UTF-8), or holding a double quote or a
// NUL character, which no Oracle identifier can hold, quoted or not. The caller then sends
// nothing and says so (InvalidOracleName).
std::optional<QString> oracleName(const QString& name, int maxBytes = OracleNameBytes);
// A name the user typed, as DDL writes it: bare as typed when it reads as an unquoted identifier
// in any case (the server takes it in capitals, as it would from a statement typed by hand), else
// as oracleName writes it.
std::optional<QString> oracleTypedName(const QString& name, int maxBytes = OracleNameBytes);
// owner.name of two names oracleName accepts; no name when either is refused.
std::optional<QString> oracleQualifiedName(const QString& owner, const QString& name,
                                           int maxBytes = OracleNameBytes);
// The string id of "%s is not a valid Oracle name.", filled with shownOracleName.
inline constexpr int InvalidOracleName = 9390;
// A name as a message shows it: as given, and an empty one as the two double quotes of an empty
// quoted name, so that the line shows what is missing.
QString shownOracleName(const QString& name);
} // namespace SqlIdentifier
