#include "DBUtilities/StoredCodeStatement.h"

#include <algorithm>

namespace {

const QString replacePrefix = QStringLiteral("CREATE OR REPLACE ");
const QString createPrefix = QStringLiteral("CREATE ");

bool isBlank(QChar c) {
    return c.isSpace();
}

bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// The position of the first character that is neither blank nor inside a comment.
qsizetype firstWord(const QString& text) {
    qsizetype at = 0;
    const qsizetype size = text.size();
    while (at < size) {
        if (isBlank(text.at(at))) {
            ++at;
        } else if (text.mid(at, 2) == QLatin1String("--")) {
            const qsizetype end = text.indexOf(u'\n', at);
            at = end < 0 ? size : end + 1;
        } else if (text.mid(at, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), at + 2);
            at = end < 0 ? size : end + 2;
        } else {
            break;
        }
    }
    return at;
}

bool beginsWithCreate(const QString& text) {
    const qsizetype at = firstWord(text);
    const QLatin1String create("CREATE");
    if (text.size() - at < create.size() ||
        QStringView(text).mid(at, create.size()).compare(create, Qt::CaseInsensitive) != 0) {
        return false;
    }
    return at + create.size() == text.size() || !isNamePart(text.at(at + create.size()));
}

// The length of the text without its trailing blanks and a last line holding only "/".
qsizetype withoutTerminator(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && isBlank(text.at(end - 1))) {
        --end;
    }
    if (end == 0 || text.at(end - 1) != u'/') {
        return text.size();
    }
    qsizetype lineStart = end - 1;
    while (lineStart > 0 && text.at(lineStart - 1) != u'\n') {
        --lineStart;
    }
    for (qsizetype i = lineStart; i < end - 1; ++i) {
        if (!isBlank(text.at(i))) {
            return text.size();
        }
    }
    return lineStart;
}

} // namespace

bool StoredCodeStatement::IsBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cbegin() + withoutTerminator(text), isBlank);
}

QString StoredCodeStatement::Build(const QString& text, Unit unit) {
    if (IsBlank(text)) {
        return {};
    }
    const qsizetype end = withoutTerminator(text);
    const bool prefixed = !beginsWithCreate(text);
    const QString& prefix = unit == Unit::New ? createPrefix : replacePrefix;
    QString statement;
    statement.reserve((prefixed ? prefix.size() : 0) + end);
    if (prefixed) {
        statement += prefix;
    }
    // One pass: the lines reach the server separated by line feeds alone. The runs between
    // carriage returns are copied whole, so a text of megabytes costs a copy, not a call per
    // character.
    const QStringView source = QStringView(text).first(end);
    for (qsizetype from = 0; from < end;) {
        qsizetype to = source.indexOf(u'\r', from);
        if (to < 0) {
            to = end;
        }
        statement += source.sliced(from, to - from);
        from = to + 1;
    }
    return statement;
}
