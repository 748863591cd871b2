#include "Settings/Preferences/XmlDeclaration.h"

namespace {

// The blanks of the declaration's grammar (ASCII only, as the bytes are read as Latin-1).
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// The value of the first ` name = 'value'` (or "value") in the declaration: the name after a
// blank, blanks around the equals sign, the value within one line. Scanned by hand: the start
// reads the declaration once, and compiling a pattern for each name took longer than the parse.
QString pseudoAttribute(const QString& declaration, QStringView name) {
    const qsizetype size = declaration.size();
    for (qsizetype at = declaration.indexOf(name); at >= 0; at = declaration.indexOf(name, at + 1)) {
        if (at == 0 || !isBlank(declaration[at - 1])) {
            continue;
        }
        qsizetype next = at + name.size();
        while (next < size && isBlank(declaration[next])) {
            ++next;
        }
        if (next == size || declaration[next] != u'=') {
            continue;
        }
        ++next;
        while (next < size && isBlank(declaration[next])) {
            ++next;
        }
        if (next == size || (declaration[next] != u'"' && declaration[next] != u'\'')) {
            continue;
        }
        const QChar quote = declaration[next];
        const qsizetype valueStart = next + 1;
        qsizetype valueEnd = valueStart;
        while (valueEnd < size && declaration[valueEnd] != quote && declaration[valueEnd] != u'\n') {
            ++valueEnd;
        }
        if (valueEnd < size && declaration[valueEnd] == quote) {
            return declaration.mid(valueStart, valueEnd - valueStart);
        }
    }
    return QString();
}

} // namespace

XmlDeclaration XmlDeclaration::read(const QByteArray& bytes) {
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const qsizetype start = bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    XmlDeclaration declaration;
    // "<?xml" must be followed by whitespace: "<?xml-stylesheet" is a processing instruction.
    if (bytes.mid(start, 5) != "<?xml" || bytes.size() <= start + 5 ||
        !QChar::isSpace(uchar(bytes[start + 5])))
        return declaration;
    const qsizetype end = bytes.indexOf("?>", start);
    if (end < 0)
        return declaration;
    // The declaration itself is ASCII in every encoding this store can write.
    const QString text = QString::fromLatin1(bytes.mid(start + 5, end - start - 5)).prepend(u' ');
    declaration.present = true;
    declaration.version = pseudoAttribute(text, u"version");
    declaration.encoding = pseudoAttribute(text, u"encoding");
    declaration.standalone = pseudoAttribute(text, u"standalone");
    return declaration;
}
