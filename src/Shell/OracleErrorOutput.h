#pragma once

#include "Shell/OutputLines.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class AConnection;
class QObject;

// The compile errors of a stored unit as the output window lists them.
namespace OracleErrorOutput {

// The statement that reads the unit's errors from SYS.ALL_ERRORS: the columns OWNER, NAME, TYPE,
// SEQUENCE, LINE, POSITION and TEXT of the rows of this owner, name and type (a package's body
// and specification are separate units), in the order of their sequence. The values are string
// literals with their quotes doubled. An empty type selects the errors of every type.
QString ErrorsStatement(const QString& owner, const QString& name, const QString& type);

// The TYPE under which the server lists the errors of a node kind; empty for a kind it does not
// compile on its own.
QString UnitTypeOf(int elementType);

// One output line "%s.%s - Line %s Pos %s : %s" (owner, name, line, position, text) per line of
// the error text, appended in order; the text after the last line feed is a line as well when it
// is not empty.
void MakeErrorOutput(const QString& text, const QString& owner, const QString& name, const QString& line,
                     const QString& position, QStringList& lines);

// Where the listing's lines go, after the lines already there (a multiple compile keeps every
// unit's lines).
using Sink = std::function<void(const OutputLine&)>;

enum class Outcome { NoErrors, ErrorsListed, Failed };

// The errors as read, for a sink on another thread than the read's.
struct ReadLines {
    Outcome outcome = Outcome::Failed;
    std::vector<OutputLine> lines;
    // Writes the lines to the sink, after the lines already there.
    void Replay(const Sink& sink) const;
};

// Reads the unit's errors as ListErrors does, on the calling thread (a connection's worker),
// without writing them anywhere yet.
ReadLines ReadErrors(AConnection* connection, const QString& owner, const QString& name, int elementType,
                     QObject* view);

// Reads the unit's errors over the connection and writes one line per line of each error text,
// with the error's line and position, the unit and the view that asked as the line's columns.
// A failing statement writes one line, the server's text, without a place.
Outcome ListErrors(AConnection* connection, const QString& owner, const QString& name, int elementType,
                   QObject* view, const Sink& sink);

} // namespace OracleErrorOutput
