#pragma once

#include <QString>

// The first text of a new stored unit: the kind's keyword with schema.name as Oracle names are
// written (SqlIdentifier::oracleQualifiedName), then the lines of the kind's template file, each
// line ended by the generated-text line break.
namespace StoredUnitTemplate {

struct Kind {
    int types[2]; // the element type codes of the unit and of its folder
    int radioId;  // the dialog's button of the kind
    const char* keyword;
    const char* file;
};

// The kind of the element type code; null for a code that is not a stored unit's.
const Kind* KindOf(int elementType);

// The folder the program ships its templates in, used while the "Template" setting is empty.
QString InstalledFolder();

struct Text {
    QString text;
    // The path the template was looked for at; found false when it could not be read.
    QString path;
    bool found = false;
};

// The unit's text from the template of the folder (the installed folder when empty). A missing
// template still gives the keyword line. A file that is not UTF-8 is read as Latin-1.
Text Build(const Kind& kind, const QString& templateDir, const QString& schema, const QString& name);

} // namespace StoredUnitTemplate
