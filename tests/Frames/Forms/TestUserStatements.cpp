/*
 * Create and Alter return the main statement and fill m_pass with the privilege statements that
 * belong to it, which More then hands out in order. One of the two must therefore run before More.
 * The display argument reaches only the line breaks and the password masking, so the text to run
 * and the text to show come from the same path. User, host and password are quoted through
 * m_literal, while the database is escaped for GRANT and then backtick quoted.
 */
#include "TestUserStatements.h"

#include "DBUtilities/GeneratedText.h"
#include "Frames/Forms/FormStatements.h"
#include "Kernel/SqlIdentifier.h"

using namespace GeneratedText;

QString TestUserStatements::GrantedDatabase(const QString& database) {
    QString escaped = database;
    // Backslashes are doubled first; done later, this would also double the ones put before _ and
    // %. For example, my_db becomes my\_db.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    return escaped;
}

QString TestUserStatements::Account(const TestUserValues& values) const {
    return m_literal(values.user) + QLatin1Char('@') + m_literal(values.host);
}

QString TestUserStatements::Options(const TestUserValues& values, int display) const {
    QString text;
    // A blank password leaves the clause out, so altering an account keeps its current password.
    if (!values.password.isEmpty()) {
        text += SetNewLineTab(display) + QStringLiteral("IDENTIFIED BY ") +
                Secret(m_literal(values.password), display);
    }
    // With the limit off, 0 is written instead of dropping the clause, so an ALTER USER also lifts
    // a limit set earlier. Only a limit that is on but blank omits it.
    const QString connections = values.limitConnections ? values.maxConnections : QStringLiteral("0");
    if (!connections.isEmpty()) {
        text += SetNewLineTab(display) + QStringLiteral("WITH MAX_USER_CONNECTIONS ") + connections;
    }
    return text;
}

QString TestUserStatements::Create(const TestUserValues& values, int display) {
    m_pass.clear();
    for (const QString& privilege : values.granted) {
        m_pass << QStringLiteral("GRANT %1 ON %2.* TO %3")
                      .arg(privilege, SqlIdentifier::backtickQuoted(GrantedDatabase(values.database)),
                           Account(values));
    }
    return QStringLiteral("CREATE USER ") + Account(values) + Options(values, display);
}

QString TestUserStatements::Alter(const TestUserValues& values, int display) {
    m_pass.clear();
    const QString on = SqlIdentifier::backtickQuoted(GrantedDatabase(values.database));
    // Only differences are queued, revokes first: DELETE, SELECT loaded against INSERT, SELECT
    // granted gives REVOKE DELETE, then GRANT INSERT.
    for (const QString& privilege : values.loadedGranted) {
        if (!values.granted.contains(privilege)) {
            m_pass << QStringLiteral("REVOKE %1 ON %2.* FROM %3").arg(privilege, on, Account(values));
        }
    }
    for (const QString& privilege : values.granted) {
        if (!values.loadedGranted.contains(privilege)) {
            m_pass << QStringLiteral("GRANT %1 ON %2.* TO %3").arg(privilege, on, Account(values));
        }
    }
    return QStringLiteral("ALTER USER ") + Account(values) + Options(values, display);
}

QString TestUserStatements::More(const TestUserValues&, int) {
    // Taking a statement removes it, so once the pass is empty each call returns the end marker
    // until the next main statement.
    return m_pass.isEmpty() ? FormStatements::NoMoreStatements : m_pass.takeFirst();
}
