#pragma once

#include <QString>

class FormStatements;

// What the "Show DDL" tab of an object form shows: the statements a save would run, asked for
// in display form, joined by "/" lines. Needs no window.
namespace FormDdl {

// One generated text as the editor takes it: double blanks become one, every indent mark as
// many blanks as the text's first blank stands from its start, every line break a line feed.
QString EditorText(const QString& generated);

// The whole text, its lines separated by line feeds: the first statement, then each further one
// after a "/" line and, when there was a further one, a last "/" line. Each statement's trailing
// white space is dropped, as the editor's text buffer drops it.
QString Text(FormStatements& form, bool alterMode);

} // namespace FormDdl
