#include "KnowledgeBase/ForumThreads.h"

#include "DBUtilities/AUtilText.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStatements.h"
#include "KnowledgeBase/ForumStringIds.h"
#include "platform/Strings.h"

#include <algorithm>

namespace ForumThreads {

namespace {

constexpr int ThreadColumns = 9;
constexpr int HighestIcon = 14;

QueryRows query(AMySqlConnection* connection, const QString& statement, int columns, int showErrors) {
    return RunQuery<AMySqlCursor>(connection, statement, columns, showErrors);
}

void appendForumRows(std::vector<Row>& rows, AMySqlConnection* connection, const QString& statement,
                     int forum) {
    const AUtilText text;
    for (const QStringList& fields : query(connection, statement, ThreadColumns, KeepErrors).rows) {
        Row row;
        row.threadId = fields.at(0);
        row.title = fields.at(1);
        text.ChangeForumStringForDisplay(&row.title);
        row.starter = fields.at(2);
        row.lastPoster = fields.at(3);
        row.views = fields.at(4);
        row.replies = fields.at(5);
        row.lastPostText = fields.at(6);
        row.icon = IconPicture(fields.at(7));
        row.lastPost = fields.at(8).toLongLong();
        row.forum = forum;
        rows.push_back(std::move(row));
    }
}

} // namespace

int IconPicture(const QString& iconId) {
    bool isNumber = false;
    const int icon = iconId.toInt(&isNumber);
    return isNumber && icon >= 0 && icon <= HighestIcon ? icon : 0;
}

std::vector<Row> List(const ForumSet& forums, const QString& caption, int days) {
    std::vector<Row> rows;
    for (int i = 0; i < forums.Count(); ++i) {
        const AForumClass& forum = forums.Forum(i);
        const QString* boardId = forum.GetForumId(caption);
        AMySqlConnection* connection = forums.ConnectedConnection(i);
        if (boardId == nullptr || connection == nullptr)
            continue;
        if (const auto statement = ForumStatements::ThreadList(*forum.GetDatabase(), *boardId, days))
            appendForumRows(rows, connection, *statement, i);
    }
    // Each forum's rows come newest first; the stable sort keeps the list order on equal times.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.lastPost > b.lastPost; });
    return rows;
}

int IncreaseViewCounter(AMySqlConnection* connection, const QString& database, const QString& threadId) {
    const auto statement = ForumStatements::ViewCounter(database, threadId);
    if (connection == nullptr || !statement)
        return 0;
    return query(connection, *statement, 0, ShowErrors).executed ? 1 : 0;
}

QString GetLatestUser(const ForumSet& forums) {
    QString latest = Strings::load(StringId::ForumUnknown);
    qint64 bestJoinDate = 0;
    for (int i = 0; i < forums.Count(); ++i) {
        AMySqlConnection* connection = forums.ConnectedConnection(i);
        if (connection == nullptr)
            continue;
        const QString& database = *forums.Forum(i).GetDatabase();
        const QueryRows newest = query(connection, ForumStatements::NewestUserId(database), 1, ShowErrors);
        if (!newest.executed) {
            // From now on the list and the headline leave this forum out.
            connection->disconnect();
            continue;
        }
        const QString userId = newest.rows.isEmpty() ? QString() : newest.rows.first().at(0);
        const auto statement = ForumStatements::UserNameAndJoinDate(database, userId);
        if (!statement)
            continue;
        const QueryRows user = query(connection, *statement, 2, ShowErrors);
        if (!user.executed || user.rows.isEmpty())
            continue;
        const qint64 joinDate = user.rows.first().at(1).toLongLong();
        if (joinDate >= bestJoinDate) {
            bestJoinDate = joinDate;
            latest = user.rows.first().at(0);
        }
    }
    return latest;
}

QString GetCountUser(const ForumSet& forums) {
    long total = 0;
    for (int i = 0; i < forums.Count(); ++i) {
        AMySqlConnection* connection = forums.ConnectedConnection(i);
        if (connection == nullptr)
            continue;
        const QueryRows count =
            query(connection, ForumStatements::UserCount(*forums.Forum(i).GetDatabase()), 1, ShowErrors);
        if (count.executed && !count.rows.isEmpty())
            total += count.rows.first().at(0).toLong();
    }
    return QString::number(total);
}

} // namespace ForumThreads
