// The cursor's operations on sessions and statements as a whole: killing a session, this
// session's id and the ROWID rewrite of a query.
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Kernel/Oracle/RowidRewrite.h"

#include <QRegularExpression>

namespace {

const QString SerialQuery = QStringLiteral("SELECT serial# FROM   v$session WHERE  sid = :1");
const QString ActiveSessionBlock = QStringLiteral(
    "DECLARE \tn VARCHAR2(2000); BEGIN \tn := sys.dbms_session.unique_session_id;    :1 := n; END;");

// The server's own codes for a session id it cannot use and for one that names no session.
constexpr int InvalidSessionId = 26;
constexpr int NoSuchSession = 30;

bool isNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

} // namespace

void AOracleCursor::GetActiveSession(QString* result) {
    QString id(4096, QLatin1Char(' '));
    QString text = ActiveSessionBlock;
    AOracleCursor cursor(m_connection, &text, 0);
    cursor.bindOutput(&id);
    cursor.execute();
    cursor.close();
    if (result)
        *result = id;
}

int AOracleCursor::killSession(AOracleConnection* connection, QString* sid) {
    if (!m_connection)
        m_connection = connection;
    QString session;
    if (sid)
        session = *sid;
    else
        GetActiveSession(&session);
    session = session.trimmed();
    // Only numbers go into the statement: the sid and serial are spliced into its text.
    if (!isNumber(session)) {
        failWith(InvalidSessionId, QStringLiteral("ORA-00026: missing or invalid session ID\n"));
        m_keepsMessage = true;
        return 0;
    }

    QString serial(4096, QLatin1Char(' '));
    QString bound = session;
    QString query = SerialQuery;
    AOracleCursor lookup(connection, &query, 0);
    lookup.describeSelect(connection, &serial);
    lookup.bindPlaceHolder(connection, &bound);
    if (lookup.execute() != 0) {
        lookup.display_error();
        takeErrorOf(lookup);
        lookup.close();
        return 0;
    }
    const int fetched = lookup.fetch();
    lookup.close();
    serial = serial.trimmed();
    if ((fetched != 0 && fetched != 1405) || !isNumber(serial)) {
        failWith(NoSuchSession, QStringLiteral("ORA-00030: User session ID does not exist.\n"));
        m_keepsMessage = true;
        return 0;
    }

    QString kill = QStringLiteral("ALTER SYSTEM KILL SESSION '%1,%2'").arg(session, serial);
    AOracleCursor killer(connection, &kill, 0);
    if (killer.execute() != 0) {
        killer.display_error();
        takeErrorOf(killer);
        killer.close();
        return 0;
    }
    killer.close();
    return 1;
}

int AOracleCursor::MakeSQLStatementUpdateable(AConnection* connection, QString* result, QString* statement,
                                              int* tables) {
    const QString original = statement ? *statement : QString();
    if (result)
        *result = original;
    const RowidRewrite::Result rewrite = RowidRewrite::rewrite(original);
    if (!rewrite.rewritten)
        return 0;
    if (tables)
        *tables = rewrite.tables;
    // The test run only parses and describes: executing the query again could lock rows or
    // start its side effects a second time.
    QString probe = rewrite.statement;
    AOracleCursor test(connection, &probe, 0);
    const bool described = test.countFields(connection) > 0;
    test.close();
    if (!described) {
        if (tables)
            *tables = 0;
        return 0;
    }
    if (result)
        *result = rewrite.statement;
    return 1;
}
