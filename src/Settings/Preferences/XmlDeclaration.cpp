#include "Settings/Preferences/XmlDeclaration.h"

#include <QRegularExpression>

namespace {

QString pseudoAttribute(const QString& declaration, const QString& name) {
    const QRegularExpression pattern(QStringLiteral("\\s%1\\s*=\\s*(['\"])(.*?)\\1").arg(name));
    const QRegularExpressionMatch match = pattern.match(declaration);
    return match.hasMatch() ? match.captured(2) : QString();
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
    declaration.version = pseudoAttribute(text, QStringLiteral("version"));
    declaration.encoding = pseudoAttribute(text, QStringLiteral("encoding"));
    declaration.standalone = pseudoAttribute(text, QStringLiteral("standalone"));
    return declaration;
}
