#pragma once

#include <QString>
#include <QStringList>

// The compile errors of a stored unit as the output window lists them.
namespace OracleErrorOutput {

// The statement that reads the unit's errors from SYS.ALL_ERRORS: the columns OWNER, NAME, TYPE,
// SEQUENCE, LINE, POSITION and TEXT of the rows of this owner, name and type (a package's body
// and specification are separate units), in the order of their sequence. The values are string
// literals with their quotes doubled.
QString ErrorsStatement(const QString& owner, const QString& name, const QString& type);

// One output line "%s - Line %s Pos %s : %s" per line of the error text, appended in order; the
// text after the last line feed is a line as well when it is not empty.
void MakeErrorOutput(const QString& text, const QString& sequence, const QString& line,
                     const QString& position, QStringList& lines);

} // namespace OracleErrorOutput
