#pragma once

#include <QString>
#include <optional>

// The pieces of the block that calls a stored unit: how a name, an argument's declared type, its
// first value and its printed value are written.
namespace OracleCallBlockText {

// A plain name (a letter first, then letters, digits, _, $ and #, stored in capitals) in small
// letters, as the server reads it; any other name double-quoted as the dictionary holds it, so
// that a unit created as "MyProc" is called as itself.
QString Name(const QString& stored);

// The argument's dictionary type and, for a composite one, where the type is declared.
struct Argument {
    QString type;
    QString typeOwner;
    QString typeName;
    QString typeSubname;
    QString typeObjectType; // TABLE or VIEW for a record of its row (t%ROWTYPE)
};

// The type of the argument's variable: a string or RAW type with room for 2000 characters, a
// record, collection or object by the name of its type, a record of a table's or view's row as
// that row's type (owner.table%ROWTYPE), a REF CURSOR as SYS_REFCURSOR.
QString DeclaredType(const Argument& argument);

// Whether the typed value can be the argument's first value (InitialValue has one for it); an
// empty value always fits.
bool Accepts(const QString& type, const QString& value);

// The first value of an IN or IN/OUT argument of the dictionary's type (BOOLEAN or PL/SQL
// BOOLEAN alike): a typed text or CLOB value as a literal; a number (sign, digits, one point,
// exponent) as typed; TRUE, FALSE or NULL in any case for a BOOLEAN; a date, timestamp or
// interval as the text in its conversion function; a RAW's hexadecimal digits through HEXTORAW.
// Without a typed value the type's default (for the kinds that have one). None for a value that
// is not of its kind, and for a kind no typed text can give (a LOB of bytes, a composite, a
// cursor): no typed text ever becomes code of its own.
std::optional<QString> InitialValue(const QString& type, const QString& value);

// The lines that print the variable through DBMS_OUTPUT; none for a composite variable or a
// cursor, which PUT_LINE cannot take.
QStringList OutputLines(const QString& type, const QString& variable);

} // namespace OracleCallBlockText
