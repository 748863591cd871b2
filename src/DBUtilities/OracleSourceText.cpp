#include "DBUtilities/OracleSourceText.h"

#include "DBUtilities/GeneratedText.h"
#include "Kernel/SqlIdentifier.h"

#include <QStringView>

namespace OracleSourceText {

namespace {

bool IsNameCharacter(char32_t c) {
    return QChar::isLetterOrNumber(c) || c == U'_' || c == U'$' || c == U'#';
}

// The code point at `at` and where the next one starts.
char32_t CodePointAt(QStringView text, qsizetype& at) {
    const QChar first = text.at(at++);
    if (first.isHighSurrogate() && at < text.size() && text.at(at).isLowSurrogate()) {
        return QChar::surrogateToUcs4(first, text.at(at++));
    }
    return first.unicode();
}

// Where the name ends when it stands at `at` in the line in any case, else -1. Code points are
// compared by their simple case folding, one for one, so a letter whose capital is longer (ß) or
// a ligature never moves a position of the line.
qsizetype NameEndAt(QStringView line, qsizetype at, QStringView name) {
    qsizetype n = 0;
    while (n < name.size()) {
        if (at >= line.size()) {
            return -1;
        }
        if (QChar::toCaseFolded(CodePointAt(line, at)) != QChar::toCaseFolded(CodePointAt(name, n))) {
            return -1;
        }
    }
    return at;
}

// Where the blank before the name as a whole word stands first, or -1.
qsizetype NamePosition(QStringView line, QStringView name) {
    for (qsizetype at = line.indexOf(u' '); at >= 0; at = line.indexOf(u' ', at + 1)) {
        const qsizetype end = NameEndAt(line, at + 1, name);
        if (end < 0) {
            continue;
        }
        qsizetype next = end;
        if (end >= line.size() || !IsNameCharacter(CodePointAt(line, next))) {
            return at;
        }
    }
    return -1;
}

} // namespace

QString QualifyFirstLine(const QString& line, const QString& schema, const QString& name) {
    qsizetype k = name.isEmpty() ? -1 : NamePosition(line, name);
    const std::optional<QString> owner = SqlIdentifier::oracleName(schema);
    if (k <= 0 || !owner) {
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

QString QualifyFirstLineOfText(const QString& text, const QString& schema, const QString& name) {
    const qsizetype end = text.indexOf(u'\n');
    if (end < 0) {
        return QualifyFirstLine(text, schema, name);
    }
    return QualifyFirstLine(text.left(end), schema, name) + text.mid(end);
}

void AppendLine(QString& text, const QString& line) {
    text += line;
    text += GeneratedText::LineBreak;
}

} // namespace OracleSourceText
