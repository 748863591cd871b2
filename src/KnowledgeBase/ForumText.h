#pragma once

#include <QString>

// Texts of the forums as the windows cut them.
namespace ForumText {

// At most `count` characters, never half of a character made of two UTF-16 units.
QString FirstCharacters(const QString& text, int count);

} // namespace ForumText
