#pragma once

#include <QString>

// The line format of every text the program generates for display (new stored units, trigger
// and view texts, the DDL of a form): lines end with a line feed and the byte 0x0E, and two line
// feeds mark an indent. The same builder serves execution, where each of these marks is a single
// blank, so a statement built with the writers below runs as one line.
namespace GeneratedText {

inline const QString LineBreak = QStringLiteral("\n\x0E");
inline const QString IndentMark = QStringLiteral("\n\n");

// What a secret (a password) looks like in a displayed statement.
inline const QString SecretMask = QStringLiteral("********");

// The writers take the display flag: nonzero for a text to show, zero for one to run.
QString SetNewLine(int display);
QString SetNewTab(int display);
QString SetNewLineTab(int display);
QString SetNewDoubleLineTab(int display);

// A secret value as it goes into a statement: the value itself when the statement runs, the mask
// when it is shown, copied or printed.
QString Secret(const QString& value, int display);

} // namespace GeneratedText
