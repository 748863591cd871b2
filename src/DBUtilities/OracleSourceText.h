#pragma once

#include <QString>

// How a stored unit's source, read from the catalog line by line, becomes the text of its editor.
namespace OracleSourceText {

// The first line with the schema put before the unit's name, so that compiling the editor's
// text recreates the unit in its own schema whoever is logged on: the first occurrence of a blank
// and the name (the catalog's name in any case, letter for letter, as a whole word) gets the
// schema and a point before the name, and the blanks before it shrink to one. A line where
// the name is not found that way (the name on the next line, a quoted mixed-case name) stays as
// it is. The schema is written as Oracle DDL names it
// (SqlIdentifier::oracleName); a schema it cannot name leaves the line as it is.
QString QualifyFirstLine(const QString& line, const QString& schema, const QString& name);

// The text with its first line (up to the first line feed) qualified as QualifyFirstLine does.
QString QualifyFirstLineOfText(const QString& text, const QString& schema, const QString& name);

// Appends one source line to the editor's text, ended by the generated-text line break.
void AppendLine(QString& text, const QString& line);

} // namespace OracleSourceText
