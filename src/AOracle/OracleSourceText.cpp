#include "AOracle/OracleSourceText.h"

#include "DBUtilities/GeneratedText.h"
#include "Kernel/SqlIdentifier.h"

namespace OracleSourceText {

namespace {

bool IsNameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Where the blank before the name stands, or -1.
qsizetype NamePosition(const QString& upperLine, const QString& name) {
    const QString needle = u' ' + name;
    for (qsizetype at = upperLine.indexOf(needle); at >= 0; at = upperLine.indexOf(needle, at + 1)) {
        const qsizetype after = at + needle.size();
        if (after >= upperLine.size() || !IsNameCharacter(upperLine.at(after))) {
            return at;
        }
    }
    return -1;
}

} // namespace

QString QualifyFirstLine(const QString& line, const QString& schema, const QString& name) {
    qsizetype k = NamePosition(line.toUpper(), name);
    const std::optional<QString> owner = SqlIdentifier::oracleName(schema);
    if (k <= 0 || name.isEmpty() || !owner) {
        return line;
    }
    QString qualified = line;
    qualified.insert(k + 1, *owner + u'.');
    while (k > 0 && qualified.at(k - 1) == u' ') {
        qualified.remove(k, 1);
        --k;
    }
    return qualified;
}

void AppendLine(QString& text, const QString& line) {
    text += line;
    text += GeneratedText::LineBreak;
}

} // namespace OracleSourceText
