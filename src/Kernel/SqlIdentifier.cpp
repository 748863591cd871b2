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
    switch (dbType) {
    case DbType::MySql:
        return backtickQuoted(name);
    case DbType::MSSQL:
        return bracketQuoted(name);
    default:
        return doubleQuoted(name);
    }
}

} // namespace SqlIdentifier
