#pragma once

#include <QString>

// The case commands' conversions. Letters are A to Z and a to z only; every other character,
// from 0x80 up included, is never changed.
namespace EditCase {

QString Lower(const QString& text);
QString Upper(const QString& text);
QString Invert(const QString& text);
// The first letter after the start and after each white-space character up, every other letter
// down.
QString Capitalize(const QString& text);
// The first letter after the start and after each dot that is followed by a character other
// than a digit up, every other letter down.
QString Sentencize(const QString& text);
// The conversion of an editor action code (11 to 15); the text unchanged for any other code.
QString Convert(const QString& text, int action);

} // namespace EditCase
