#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

// The texts of the statements the Oracle helper (AOracleUtil) sends, built without a session so
// that they can be read and tested on their own. Values inside quotes are string literals with
// their single quotes doubled; names in DDL are Oracle names (SqlIdentifier::oracleName). A DDL
// builder answers no statement when a name cannot be written or a keyword is not one of its
// fixed set: the caller then sends nothing (RefusedName says which name to report).
namespace OracleStatements {

// ALTER ... COMPILE of the stored unit of that element type (105 function, 114 package, 115
// package body, 118 procedure, 130 trigger, 132 type, 166 type body, 135 view), with DEBUG when
// asked and the kind takes it (never a view). Without DEBUG the blanks around it stay.
std::optional<QString> Compile(int elementType, const QString& owner, const QString& name, bool debug);
// The output line's string before a compile (340 to 347); 0 for a kind that is not compiled.
int CompileStartLine(int elementType);
// Whether a compile of the kind adds DEBUG in the debugger mode.
bool CompileTakesDebug(int elementType);

// ALTER TRIGGER owner.name ENABLE or DISABLE.
std::optional<QString> EnableDisableTrigger(const QString& owner, const QString& name, bool enable);
// ALTER TABLE owner.table SET UNUSED COLUMN column INVALIDATE.
std::optional<QString> MarkColumnUnused(const QString& owner, const QString& table, const QString& column);
// ALTER TABLE owner.table DROP UNUSED COLUMNS.
std::optional<QString> DropUnusedColumns(const QString& owner, const QString& table);
// The prefix followed by owner.name, or by the name alone.
std::optional<QString> Drop(const char* prefix, const QString& owner, const QString& name, bool namesSchema);
// The first of the names that oracleName refuses; empty when it takes them all.
QString RefusedName(std::initializer_list<QString> names);

// The kind of an object; a package's or type's specification comes before its body.
QString ObjectType(const QString& owner, const QString& name);
// The id and the status of an object, of that type when one is given; without a type the
// specification of a package or type comes first.
QString ObjectId(const QString& owner, const QString& name, const QString& type);
QString ObjectStatus(const QString& owner, const QString& name, const QString& type);

// The source lines of a stored unit of that kind ("PROCEDURE", "PACKAGE BODY", ...) in line
// order, each without the line feed that ends it; and their number.
QString StoredUnitSource(const QString& kind, const QString& owner, const QString& name);
QString StoredUnitLineCount(const QString& kind, const QString& owner, const QString& name);
// The body of a trigger.
QString TriggerBody(const QString& owner, const QString& name);

// The tablespaces a user sees: all of them for exactly SYS or SYSTEM.
QString Tablespaces(const QString& user);
// The instance parameters by name.
QString DynamicParameters();
// The statement whose describe tells whether the session may read the SGA statistics.
QString SgaStatAccess();

} // namespace OracleStatements
