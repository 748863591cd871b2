#pragma once

#include "Tree/TreeFamilyRow.h"

#include <QString>
#include <functional>

// Turns the statements of a tree's descriptor rows into the texts sent to the server.
namespace TreeFamilyStatements {

// Makes a text the contents of a string literal of the session's dialect.
using Escape = std::function<QString(const QString&)>;

// The owner id as the decimal integer it is read as: a text that is not a number reads 0.
QString OwnerNumber(const QString& ownerId);

// The statement with the escaped schema and name in place of {schema} and {name} and the owner
// number in place of {owner}, in one pass: what a value brings in is never read as a placeholder.
QString Fill(const char* text, const TreeFamilyIdentity& identity, const Escape& escape);

// The stored parameters of a node of that layout with that identity.
QStringList Parameters(const TreeFamilyLayout& layout, const TreeFamilyIdentity& identity);

// The identity a node of that layout reads from its stored parameters ("" where it has none).
TreeFamilyIdentity IdentityOf(const TreeFamilyLayout& layout, const QStringList& parameters);

} // namespace TreeFamilyStatements
