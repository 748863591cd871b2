/*
 * Runs fixed statements on a MySQL session through a cursor and turns the outcome into a return
 * code. Most statements pass through query, the counters by way of update, while DropUser keeps
 * its own cursors because it needs their error text. Names go in quoted through the connection,
 * the database name in backticks, and ids bare once they have proved to be digits.
 */
#include "DBUtilities/AMySqlUtil.h"

#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/SqlLiteral.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QRegularExpression>
#include <mysql.h>

namespace {

constexpr int ThreadTitleLength = 25;

QueryRows query(AMySqlConnection* connection, const QString& statement, int columns, int showErrors) {
    return RunQuery<AMySqlCursor>(connection, statement, columns, showErrors);
}

// 1 when the statement ran; the cursor shows its error.
int update(AMySqlConnection* connection, const QString& statement) {
    return query(connection, statement, 0, ShowErrors).executed ? 1 : 0;
}

// The ids that pass go into the statement without quotes, so the pattern must cover the whole
// text: \z, unlike $, also refuses a trailing newline. Null, an empty text and "-1" all fail.
bool isDecimalNumber(const QString* text) {
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
    return text && digits.match(*text).hasMatch();
}

// At most `count` characters of the text, never half of a character made of two UTF-16 units.
QString firstCharacters(const QString& text, int count) {
    // n counts characters while end counts UTF-16 units. For "a", an emoji and "b" with count 2,
    // end goes 1 then 3, and the emoji stays whole. A high surrogate that is the last unit counts
    // as one, so end stays within the text.
    qsizetype end = 0;
    for (int n = 0; n < count && end < text.size(); ++n)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

QString forumTable(const QString* database, const char* table) {
    return SqlIdentifier::backtickQuoted(database ? *database : QString()) + QLatin1Char('.') +
           QLatin1String(table);
}

} // namespace

int AMySqlUtil::GetUsers(AMySqlConnection* connection, QStringList* users) const {
    const QueryRows result =
        query(connection, QStringLiteral("SELECT DISTINCT user FROM mysql.user"), 1, ShowErrors);
    if (!result.executed)
        return 0;
    if (users) {
        for (const QStringList& row : result.rows) {
            // Names are added behind what the list already holds; a name of blanks is empty after
            // trimming and also reads as anonymous.
            const QString name = row.at(0).trimmed();
            users->append(name.isEmpty() ? Strings::load(StringId::AnonymousUser) : name);
        }
    }
    return 1;
}

int AMySqlUtil::GetCountUsers(AMySqlConnection* connection) const {
    const QueryRows result =
        query(connection, QStringLiteral("SELECT COUNT(DISTINCT user) FROM mysql.user"), 1, ShowErrors);
    if (!result.executed || result.rows.isEmpty())
        return -1;
    // The flag tells a real count of 0 from a text that is no int, which gives -1.
    bool ok = false;
    const int count = result.rows.first().at(0).toInt(&ok);
    return ok ? count : -1;
}

long AMySqlUtil::GetLastID(AMySqlConnection* connection) const {
    // The value comes from the client handle without a statement being sent, so ask before
    // anything else runs on the same session. No connection or no session gives 0.
    MYSQL* session = connection ? connection->GetMySqlConnection() : nullptr;
    return session ? static_cast<long>(mysql_insert_id(session)) : 0;
}

int AMySqlUtil::DropUser(AMySqlConnection* connection, const QString* user, const OutputSink& output) const {
    const QString name = user ? *user : QString();
    const QString literal = SqlLiteral::mySqlQuoted(*connection, name);
    QString hosts = QStringLiteral("SELECT Host FROM mysql.user WHERE User = %1").arg(literal);
    // The cursor is a local here because its error text is read after the run; KeepErrors leaves
    // the reporting to the output sink.
    AMySqlCursor hostCursor(connection, &hosts, KeepErrors);
    const QueryRows found = RunCursorQuery(hostCursor, connection, 1);
    // A null string stands for success. The test further down is isNull, so an error text that is
    // empty but not null still ends in 0.
    QString failure = found.executed ? QString() : *hostCursor.GetErrorText();
    if (found.executed) {
        // One statement per account: the server removes all its grants (tables, columns,
        // routines, roles), so that it can be made again. Without an account the server's own
        // text says so.
        QStringList accountHosts;
        for (const QStringList& row : found.rows)
            accountHosts << row.at(0);
        if (accountHosts.isEmpty())
            accountHosts << QStringLiteral("%");
        for (const QString& host : accountHosts) {
            QString drop =
                QStringLiteral("DROP USER %1@%2").arg(literal, SqlLiteral::mySqlQuoted(*connection, host));
            AMySqlCursor dropCursor(connection, &drop, KeepErrors);
            // Accounts dropped before a failure stay dropped. With hosts a, b and c and a failure
            // at b, a is gone, c is untouched and the result is 0.
            if (!RunCursorQuery(dropCursor, connection, 0).executed) {
                failure = *dropCursor.GetErrorText();
                break;
            }
        }
    }
    if (!failure.isNull()) {
        output(failure);
        return 0;
    }
    output(Strings::fill(Strings::load(StringId::UserDropped), {name}));
    return 1;
}

int AMySqlUtil::IncreasePostCounter(AMySqlConnection* connection, const QString* database,
                                    const QString* user) const {
    // One arg call with both values fills the placeholders in a single pass, so a user name that
    // contains "%1" is not filled in again. Chained calls would lose that.
    return update(
        connection,
        QStringLiteral("UPDATE %1 SET lastpost = UNIX_TIMESTAMP(), posts = posts + 1 WHERE username = %2")
            .arg(forumTable(database, "user"),
                 SqlLiteral::mySqlQuoted(*connection, user ? *user : QString())));
}

int AMySqlUtil::IncreasePostReplyCounter(AMySqlConnection* connection, const QString* database,
                                         const QString* threadId, const QString* lastPoster) const {
    // This check must come first: it also rules out null, and *threadId is dereferenced and
    // inserted unquoted below.
    if (!isDecimalNumber(threadId))
        return 0;
    return update(connection,
                  QStringLiteral("UPDATE %1 SET lastpost = UNIX_TIMESTAMP(), replycount = replycount + 1, "
                                 "lastposter = %2 WHERE threadid = %3")
                      .arg(forumTable(database, "thread"),
                           SqlLiteral::mySqlQuoted(*connection, lastPoster ? *lastPoster : QString()),
                           *threadId));
}

int AMySqlUtil::IncreaseForumCounter(AMySqlConnection* connection, const QString* database,
                                     const QString* forumId, const QString* lastPoster, int reply,
                                     const QString* threadTitle) const {
    if (!isDecimalNumber(forumId))
        return 0;
    // The title is cut before it is quoted; cutting the literal could split an escape or lose the
    // closing quote.
    const QString title = firstCharacters(threadTitle ? *threadTitle : QString(), ThreadTitleLength);
    const QString counter = reply == 0 ? QStringLiteral("threadcount = threadcount + 1")
                                       : QStringLiteral("replycount = replycount + 1");
    return update(connection,
                  QStringLiteral("UPDATE %1 SET lastpost = UNIX_TIMESTAMP(), %2, lastposter = %3, "
                                 "lastactivethread = %4 WHERE forumid = %5")
                      .arg(forumTable(database, "forum"), counter,
                           SqlLiteral::mySqlQuoted(*connection, lastPoster ? *lastPoster : QString()),
                           SqlLiteral::mySqlQuoted(*connection, title), *forumId));
}
