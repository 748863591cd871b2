#include "Shell/OracleErrorOutput.h"

namespace OracleErrorOutput {

namespace {

QString literal(const QString& value) {
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

} // namespace

QString ErrorsStatement(const QString& owner, const QString& name, const QString& type) {
    return QStringLiteral("SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS "
                          "WHERE OWNER = %1 AND NAME = %2 AND TYPE = %3 ORDER BY SEQUENCE")
        .arg(literal(owner), literal(name), literal(type));
}

void MakeErrorOutput(const QString& text, const QString& sequence, const QString& line,
                     const QString& position, QStringList& lines) {
    QStringList pieces = text.split(QLatin1Char('\n'));
    // A text that ends with a line feed has nothing after it.
    if (pieces.size() > 1 && pieces.last().isEmpty()) {
        pieces.removeLast();
    }
    for (const QString& piece : pieces) {
        lines.append(QStringLiteral("%1 - Line %2 Pos %3 : %4").arg(sequence, line, position, piece));
    }
}

} // namespace OracleErrorOutput
