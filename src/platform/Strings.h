#pragma once

#include <QString>
#include <QStringList>

// The program's string table. Every user-visible text is looked up by its id; the English text
// is the source and the loaded translation (see Language.h) replaces it.
namespace Strings {

// The text of the id in the current language, or an empty text when the table has no such id.
QString load(int id);

// The English text of the id, or an empty text.
QString english(int id);

// True when the table holds the id.
bool contains(int id);

// Puts the arguments, in order, in place of the "%s", "%d" and "%i" of a text of the table; "%%"
// gives one percent sign. The arguments are never read as patterns themselves.
QString fill(const QString& pattern, const QStringList& args);

} // namespace Strings
