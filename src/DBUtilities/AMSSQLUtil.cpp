#include "DBUtilities/AMSSQLUtil.h"

#include "DBUtilities/CursorQuery.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MSSQL/AMSSQLCursor.h"
#include "Kernel/SqlFromList.h"
#include "Kernel/SqlLiteral.h"

#include <QRegularExpression>

namespace {

constexpr int AllRows = 0;

QueryRows query(AMSSQLConnection* connection, const QString& statement, int columns) {
    return RunQuery<AMSSQLCursor>(connection, statement, columns, KeepErrors, AllRows);
}

} // namespace

QString AMSSQLUtil::GetOwnerOfObject(AMSSQLConnection* connection, const QString* object) const {
    const QueryRows result = query(
        connection,
        QStringLiteral("SELECT u.name FROM sysusers u, sysobjects o WHERE u.uid = o.uid AND o.name = %1")
            .arg(SqlLiteral::nationalQuoted(object ? *object : QString())),
        1);
    return result.executed && !result.rows.isEmpty() ? result.rows.first().at(0).trimmed() : QString();
}

QString AMSSQLUtil::AddWithNoLock(AMSSQLConnection* connection, const QString* statement,
                                  int lockTimeout) const {
    if (lockTimeout != 0)
        query(connection, QStringLiteral("SET LOCK_TIMEOUT 1"), 0);
    return NoLockForm(statement ? *statement : QString());
}

QString AMSSQLUtil::NoLockForm(const QString& statement) {
    const QString text = statement.trimmed();
    // The decision reads an upper-case copy; the text itself keeps its case, so literals and
    // the data of an UPDATE stay as typed.
    const QString upper = text.toUpper();
    // ORDER and GROUP count as words, so that a table such as ORDERS keeps its hint.
    static const QRegularExpression sorted(QStringLiteral("\\b(ORDER|GROUP)\\b"));
    if (!upper.startsWith(QLatin1String("SELECT")) || upper.contains(sorted) ||
        upper.contains(QLatin1String("NOLOCK")))
        return text;
    // The hint belongs to a table: after the first table of the FROM list and its alias.
    const qsizetype end = SqlFromList::Read(text).firstTableEnd;
    if (end < 0)
        return text;
    const QString rest = text.mid(end).trimmed();
    return text.left(end) + QLatin1String(" WITH (NOLOCK) ") + rest;
}
