#pragma once

#include "Tree/TreeFamilyRow.h"

#include <QLatin1StringView>
#include <QString>
#include <functional>
#include <vector>

// Turns the statements of a tree's descriptor rows into the texts sent to the server.
namespace TreeFamilyStatements {

// Makes a text the contents of a string literal of the session's dialect.
using Escape = std::function<QString(const QString&)>;

// The owner id as the decimal integer it is read as: a text that is not a number reads 0.
QString OwnerNumber(const QString& ownerId);

// A value beyond schema, name and owner, which a statement takes in place of {name} (an object
// type, a package, an object id): escaped as the contents of a string literal, or, declared a
// number, put in bare, which it may only be when it is all digits.
struct NamedValue {
    QLatin1StringView name;
    QString value;
    bool number = false;
};
using NamedValues = std::vector<NamedValue>;

// The statement with the escaped schema and name in place of {schema} and {name} and the owner
// number in place of {owner}, in one pass: what a value brings in is never read as a placeholder.
QString Fill(const char* text, const TreeFamilyIdentity& identity, const Escape& escape);
// The same with the named values too. Empty when a value declared a number is not all digits
// (an empty value included): such a statement is not sent.
QString Fill(const char* text, const TreeFamilyIdentity& identity, const NamedValues& values,
             const Escape& escape);

// The text is a non-empty run of the digits 0 to 9.
bool IsDigits(const QString& text);

// The stored parameters of a node of that layout with that identity.
QStringList Parameters(const TreeFamilyLayout& layout, const TreeFamilyIdentity& identity);

// The identity a node of that layout reads from its stored parameters ("" where it has none).
TreeFamilyIdentity IdentityOf(const TreeFamilyLayout& layout, const QStringList& parameters);

} // namespace TreeFamilyStatements
