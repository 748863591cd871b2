#include "KnowledgeBase/ForumThreadReader.h"

#include "DBUtilities/AUtilText.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "KnowledgeBase/ForumStatements.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace ForumThreadReader {

namespace {

QueryRows query(AMySqlConnection& connection, const QString& statement, int columns, QStringList& errors) {
    QueryRows rows = RunQuery<AMySqlCursor>(&connection, statement, columns, KeepErrors);
    if (!rows.executed)
        errors << (rows.error.isEmpty() ? connection.GetError() : rows.error);
    return rows;
}

} // namespace

Thread Read(AMySqlConnection& connection, const QString& database, const QString& threadId) {
    Thread thread;
    if (!ForumStatements::IsDecimalId(threadId) || database.isEmpty())
        return thread;
    const QueryRows rows = query(
        connection,
        QStringLiteral(
            "SELECT IFNULL(p.`username`, ''), IFNULL(u.`usertitle`, ''), "
            "IFNULL(DATE_FORMAT(FROM_UNIXTIME(u.`joindate`), '%M %Y'), ''), "
            "IFNULL(DATE_FORMAT(FROM_UNIXTIME(p.`dateline`), '%m-%d-%Y %r'), ''), IFNULL(u.`posts`, ''), "
            "IFNULL(p.`iconid`, ''), IFNULL(p.`title`, ''), u.`userid`, IFNULL(p.`pagetext`, '') "
            "FROM %1 p, %2 u WHERE p.`threadid` = %3 AND p.`userid` = u.`userid` "
            "ORDER BY p.`dateline`, p.`postid`")
            .arg(ForumStatements::Table(database, "post"), ForumStatements::Table(database, "user"),
                 threadId),
        9, thread.errors);
    thread.read = rows.executed;
    if (!rows.executed)
        return thread;
    QStringList posters;
    for (const QStringList& row : rows.rows) {
        if (ForumStatements::IsDecimalId(row.at(7)) && !posters.contains(row.at(7)))
            posters << row.at(7);
    }
    QHash<QString, QString> locations;
    QSet<QString> online;
    if (!posters.isEmpty()) {
        const QString ids = posters.join(QStringLiteral(", "));
        const QueryRows fields =
            query(connection,
                  QStringLiteral("SELECT `userid`, IFNULL(`field2`, '') FROM %1 WHERE `userid` IN (%2)")
                      .arg(ForumStatements::Table(database, "userfield"), ids),
                  2, thread.errors);
        for (const QStringList& row : fields.rows) {
            if (!locations.contains(row.at(0)))
                locations.insert(row.at(0), row.at(1));
        }
        const QueryRows sessions =
            query(connection,
                  QStringLiteral("SELECT DISTINCT `userid` FROM %1 WHERE `userid` IN (%2)")
                      .arg(ForumStatements::Table(database, "session"), ids),
                  1, thread.errors);
        for (const QStringList& row : sessions.rows)
            online.insert(row.at(0));
    }
    const AUtilText text;
    for (const QStringList& row : rows.rows) {
        AForumPostDataClass post;
        post.userName = row.at(0);
        post.userTitle = row.at(1);
        post.joinDate = row.at(2);
        post.postDate = row.at(3);
        post.postCount = row.at(4);
        post.rank = AForumPostDataClass::RankOf(post.postCount);
        post.iconId = row.at(5);
        post.title = row.at(6);
        text.ChangeForumStringForDisplay(&post.title);
        post.location = locations.value(row.at(7));
        post.online = online.contains(row.at(7)) ? 1 : 0;
        post.pageText = row.at(8);
        thread.posts.push_back(std::move(post));
    }
    const QueryRows board = query(connection,
                                  QStringLiteral("SELECT `forumid` FROM %1 WHERE `threadid` = %2")
                                      .arg(ForumStatements::Table(database, "thread"), threadId),
                                  1, thread.errors);
    thread.forumId = board.rows.value(0).value(0);
    return thread;
}

} // namespace ForumThreadReader
