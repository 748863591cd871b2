#pragma once

#include <QString>

// The statement that stores the unit an editor holds: its text with every carriage return
// removed, after "CREATE OR REPLACE " (a unit the editor loaded) or "CREATE " (a new unit, which
// must not take the place of an existing object of its name: the server refuses it instead),
// unless the text already begins with CREATE (a unit pasted from a script, after blanks and
// comments, in any case), which is sent as written. A last line holding only "/", a script's
// terminator, is dropped. Empty when the text holds nothing but blanks: nothing is to be sent.
namespace StoredCodeStatement {
enum class Unit { Existing, New };
QString Build(const QString& text, Unit unit = Unit::Existing);
// Whether the text holds nothing but blanks (besides a terminator line), of which Build makes no
// statement: told apart without building it.
bool IsBlank(const QString& text);
} // namespace StoredCodeStatement
