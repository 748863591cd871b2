#pragma once

#include <QString>
#include <QStringList>

// Chooses the language of the program's texts at start. "ENGLISH" (exactly so) keeps the built-in
// English texts; any other value loads the German translation "German" from the first folder of
// the list that has it. When none has it, the user is told (string 917) and English stays.
namespace Language {

inline const QString English = QStringLiteral("ENGLISH");

// The folders searched for the translation: the one built into the program first.
QStringList defaultSearchPath();

// Returns true when the German translation was installed.
bool install(const QString& language, const QStringList& searchPath = defaultSearchPath());

// Removes an installed translation again (used when the program ends and by tests).
void uninstall();

} // namespace Language
