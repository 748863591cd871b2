#pragma once

#include <QString>

// The statement that stores the unit an editor holds: its text with every carriage return
// removed, after "CREATE OR REPLACE " unless the text already begins with CREATE (a unit pasted
// from a script, after blanks and comments, in any case). A last line holding only "/", a
// script's terminator, is dropped. Empty when the text holds nothing but blanks: nothing is to
// be sent.
namespace StoredCodeStatement {
QString Build(const QString& text);
} // namespace StoredCodeStatement
