#include "Kernel/SqlIdentifier.h"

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

} // namespace SqlIdentifier
