/*
 * Builds SQL string literals whose content cannot end them early. Plain dialects get by with
 * doubled single quotes; for MySQL and PostgreSQL the client library does the escaping on a live
 * session, with a fallback that doubles backslashes as well. forSession chooses among these by DB
 * type, and it returns the literal with its quotes, whereas postgreSQLEscaped returns the content
 * alone.
 */
#include "Kernel/SqlLiteral.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"

#include <mysql.h>

namespace SqlLiteral {

namespace {

// Both characters that could end a MySQL literal escaped, whichever way the server reads a
// backslash: for a value the client library cannot escape on a session.
QString backslashSafe(const QString& value) {
    // Doubled backslashes pair up with each other, so none is left over to escape the quote after
    // them, and the literal ends at the same place under both readings.
    QString safe = value;
    safe.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return quoted(safe);
}

} // namespace

QString quoted(const QString& value) {
    QString doubled = value;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString nationalQuoted(const QString& value) {
    return QLatin1Char('N') + quoted(value);
}

QString mySqlQuoted(AMySqlConnection& connection, const QString& value) {
    MYSQL* session = connection.GetMySqlConnection();
    if (!session)
        return backslashSafe(value);
    const QByteArray bytes = value.toUtf8();
    // The client library asks for this much room: two bytes for each input byte if all need
    // escaping, and one for the terminator.
    QByteArray escaped(bytes.size() * 2 + 1, '\0');
    const unsigned long length = mysql_real_escape_string(session, escaped.data(), bytes.constData(),
                                                          static_cast<unsigned long>(bytes.size()));
    if (length == static_cast<unsigned long>(-1))
        return backslashSafe(value);
    escaped.truncate(static_cast<qsizetype>(length));
    return QLatin1Char('\'') + QString::fromUtf8(escaped) + QLatin1Char('\'');
}

QString postgreSQLEscaped(APostgreSQLConnection& connection, const QString& value) {
    PGconn* session = connection.GetPGConnection();
    const QByteArray bytes = value.toUtf8();
    QByteArray escaped(bytes.size() * 2 + 1, '\0');
    // Starts as a failure; the library sets it to 0 when the escaping worked.
    int error = 1;
    const std::size_t length = session ? PQescapeStringConn(session, escaped.data(), bytes.constData(),
                                                            std::size_t(bytes.size()), &error)
                                       : 0;
    if (!session || error != 0) {
        QString doubled = value;
        doubled.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        doubled.replace(QLatin1Char('\''), QLatin1String("''"));
        return doubled;
    }
    escaped.truncate(qsizetype(length));
    return QString::fromUtf8(escaped);
}

QString forSession(AConnection* session, int dbType, const QString& value) {
    // The casts below rely on this test: a session of another system is treated like no session at
    // all.
    const bool asked = session && session->GetDBType() == dbType;
    switch (dbType) {
    case DbType::MySql:
        return asked ? mySqlQuoted(*static_cast<AMySqlConnection*>(session), value) : backslashSafe(value);
    case DbType::PostgreSQL:
        return asked ? QLatin1Char('\'') +
                           postgreSQLEscaped(*static_cast<APostgreSQLConnection*>(session), value) +
                           QLatin1Char('\'')
                     : backslashSafe(value);
    default:
        return quoted(value);
    }
}

} // namespace SqlLiteral
