#pragma once

#include <QString>

namespace FileNames {

// The text after the last "/" or backslash: a "/" anywhere, a backslash unless it is the first
// character; without such a separator the text after the last colon; else the whole text. A
// window is titled with it after the file it shows.
QString MakeShortName(const QString& path);

} // namespace FileNames
