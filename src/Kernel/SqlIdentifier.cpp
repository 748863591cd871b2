#include "Kernel/SqlIdentifier.h"

#include "Kernel/ConnectionIds.h"

namespace {

QString quoted(const QString& name, QChar quote) {
    QString doubled = name;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

} // namespace

namespace SqlIdentifier {

QString backtickQuoted(const QString& name) {
    return quoted(name, QLatin1Char('`'));
}

QString doubleQuoted(const QString& name) {
    return quoted(name, QLatin1Char('"'));
}

QString bracketQuoted(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + inner + QLatin1Char(']');
}

QString quotedFor(int dbType, const QString& name) {
    const ConnectionKind* kind = ConnectionKinds::ofDbType(dbType);
    switch (kind != nullptr ? kind->quote : IdentifierQuote::DoubleQuote) {
    case IdentifierQuote::Backtick:
        return backtickQuoted(name);
    case IdentifierQuote::Bracket:
        return bracketQuoted(name);
    case IdentifierQuote::DoubleQuote:
        break;
    }
    return doubleQuoted(name);
}

} // namespace SqlIdentifier
