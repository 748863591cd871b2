#pragma once

#include <QString>

// What the Velocis tree makes of catalog rows and sends of its own.
namespace VelocisCatalog {

// "c CHAR(20)", "n INTEGER" or "d DECIMAL(10,2)" from a column's name, type, size, precision and
// scale; a NULL size, precision or scale counts as empty.
QString ColumnLabel(const QString& name, const QString& type, const QString& size, const QString& precision,
                    const QString& scale);

// "DROP USER  name": a plain name (letters, digits and underscores, not starting with a digit)
// as it is, any other as a delimited identifier with its double quotes doubled.
QString DropUserStatement(const QString& user);

// A driver's error text as one output line: a trailing line break goes, nothing else.
QString ErrorLine(const QString& text);

// The account the server has for everyone, which the users folder leaves out.
bool IsGuest(const QString& user);

} // namespace VelocisCatalog
