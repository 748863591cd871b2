#include "Shell/OracleErrorOutput.h"

#include "DBUtilities/OracleStoredUnits.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Kernel/SqlLiteral.h"

#include <array>

namespace OracleErrorOutput {

namespace {

// The fetch codes of a row: 1405 is a row with a NULL column.
bool isRow(int code) {
    return code == 0 || code == 1405;
}

constexpr int EndOfData = 1403;

} // namespace

QString ErrorsStatement(const QString& owner, const QString& name, const QString& type) {
    const QString typeClause =
        type.isEmpty() ? QString() : QStringLiteral(" AND TYPE = ") + SqlLiteral::quoted(type);
    return QStringLiteral("SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS "
                          "WHERE OWNER = %1 AND NAME = %2%3 ORDER BY SEQUENCE")
        .arg(SqlLiteral::quoted(owner), SqlLiteral::quoted(name), typeClause);
}

QString UnitTypeOf(int elementType) {
    const OracleStoredUnit* unit = OracleStoredUnits::find(elementType);
    return unit != nullptr ? QString::fromLatin1(unit->unitType) : QString();
}

ReadLines ReadErrors(AConnection* connection, const QString& owner, const QString& name, int elementType,
                     QObject* view) {
    ReadLines read;
    QString statement = ErrorsStatement(owner, name, UnitTypeOf(elementType));
    AOracleCursor cursor(connection, &statement, 0);
    enum Column { Owner, Name, Type, Sequence, Line, Position, Text, ColumnCount };
    std::array<QString, ColumnCount> row;
    for (QString& buffer : row) {
        cursor.describeSelect(connection, &buffer);
    }
    if (cursor.execute() != 0) {
        // The listing's failure is a line of its own with the server's text; earlier lines stay.
        OutputLine failure;
        failure.text = *cursor.GetErrorText();
        read.lines.push_back(std::move(failure));
        cursor.close();
        return read;
    }
    int code = cursor.fetch();
    read.outcome = code == EndOfData ? Outcome::NoErrors : Outcome::ErrorsListed;
    for (; isRow(code); code = cursor.fetch()) {
        QStringList lines;
        MakeErrorOutput(row[Text], owner, name, row[Line], row[Position], lines);
        for (const QString& text : lines) {
            OutputLine line;
            line.text = text;
            line.line = row[Line];
            line.position = row[Position];
            line.owner = owner;
            line.name = name;
            line.type = elementType;
            line.connection = connection;
            line.payload = view;
            read.lines.push_back(std::move(line));
        }
    }
    cursor.close();
    return read;
}

void ReadLines::Replay(const Sink& sink) const {
    for (const OutputLine& line : lines) {
        sink(line);
    }
}

Outcome ListErrors(AConnection* connection, const QString& owner, const QString& name, int elementType,
                   QObject* view, const Sink& sink) {
    const ReadLines read = ReadErrors(connection, owner, name, elementType, view);
    read.Replay(sink);
    return read.outcome;
}

void MakeErrorOutput(const QString& text, const QString& owner, const QString& name, const QString& line,
                     const QString& position, QStringList& lines) {
    QStringList pieces = text.split(QLatin1Char('\n'));
    // A text that ends with a line feed has nothing after it.
    if (pieces.size() > 1 && pieces.last().isEmpty()) {
        pieces.removeLast();
    }
    for (const QString& piece : pieces) {
        lines.append(QStringLiteral("%1.%2 - Line %3 Pos %4 : %5").arg(owner, name, line, position, piece));
    }
}

} // namespace OracleErrorOutput
