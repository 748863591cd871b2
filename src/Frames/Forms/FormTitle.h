#pragma once

#include <QString>

// The window title of an object form: the title format (a string of the table) filled with the
// schema, the object, the database or "(default)" and the user or "(Defaultuser)", in this
// order. The names go in as they are; a "%" in one of them is not read as a pattern.
namespace FormTitle {

QString Make(int titleId, const QString& schema, const QString& object, const QString& database,
             const QString& user);

} // namespace FormTitle
