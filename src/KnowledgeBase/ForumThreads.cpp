#include "KnowledgeBase/ForumThreads.h"

#include "DBUtilities/AUtilText.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/MySql/MySqlErrorBox.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStatements.h"
#include "KnowledgeBase/ForumStringIds.h"
#include "platform/Strings.h"

#include <algorithm>
#include <iterator>

namespace ForumThreads {

namespace {

constexpr int ThreadColumns = 9;
constexpr int HighestIcon = 14;

QueryRows query(AMySqlConnection* connection, const QString& statement, int columns) {
    return RunQuery<AMySqlCursor>(connection, statement, columns, KeepErrors);
}

// The server's text of a statement that failed.
QString failureText(const QueryRows& answer, AMySqlConnection* connection) {
    return answer.error.isEmpty() ? connection->GetError() : answer.error;
}

Row threadRow(const QStringList& fields, int forum, const AUtilText& text) {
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
    return row;
}

} // namespace

int IconPicture(const QString& iconId) {
    bool isNumber = false;
    const int icon = iconId.toInt(&isNumber);
    return isNumber && icon >= 0 && icon <= HighestIcon ? icon : 0;
}

ForumListing ListForum(const ForumSet& forums, int forum, const QString& caption, int days) {
    ForumListing listing;
    const AForumClass& definition = forums.Forum(forum);
    const QString* boardId = definition.GetForumId(caption);
    AMySqlConnection* connection = forums.ConnectedConnection(forum);
    if (boardId == nullptr || connection == nullptr)
        return listing;
    const auto statement = ForumStatements::ThreadList(*definition.GetDatabase(), *boardId, days);
    if (!statement)
        return listing;
    const QueryRows answer = query(connection, *statement, ThreadColumns);
    if (!answer.executed) {
        listing.error = failureText(answer, connection);
        return listing;
    }
    const AUtilText text;
    for (const QStringList& fields : answer.rows)
        listing.rows.push_back(threadRow(fields, forum, text));
    return listing;
}

void SortNewestFirst(std::vector<Row>& rows) {
    // Each forum's rows come newest first; the stable sort keeps the list order on equal times.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.lastPost > b.lastPost; });
}

std::vector<Row> List(const ForumSet& forums, const QString& caption, int days) {
    std::vector<Row> rows;
    for (int i = 0; i < forums.Count(); ++i) {
        ForumListing listing = ListForum(forums, i, caption, days);
        std::move(listing.rows.begin(), listing.rows.end(), std::back_inserter(rows));
    }
    SortNewestFirst(rows);
    return rows;
}

int IncreaseViewCounter(AMySqlConnection* connection, const QString& database, const QString& threadId,
                        QString* error) {
    const auto statement = ForumStatements::ViewCounter(database, threadId);
    if (connection == nullptr || !statement)
        return 0;
    const QueryRows answer = query(connection, *statement, 0);
    if (answer.executed)
        return 1;
    const QString text = failureText(answer, connection);
    if (error != nullptr)
        *error = text;
    else
        ShowMySqlError(text);
    return 0;
}

Member NewestMember(const ForumSet& forums, int forum) {
    Member member;
    AMySqlConnection* connection = forums.ConnectedConnection(forum);
    if (connection == nullptr)
        return member;
    const QString& database = *forums.Forum(forum).GetDatabase();
    const QueryRows newest = query(connection, ForumStatements::NewestUserId(database), 1);
    if (!newest.executed) {
        member.error = failureText(newest, connection);
        connection->disconnect();
        return member;
    }
    const QString userId = newest.rows.isEmpty() ? QString() : newest.rows.first().at(0);
    const auto statement = ForumStatements::UserNameAndJoinDate(database, userId);
    if (!statement)
        return member;
    const QueryRows user = query(connection, *statement, 2);
    if (!user.executed) {
        member.error = failureText(user, connection);
        return member;
    }
    if (user.rows.isEmpty())
        return member;
    member.answered = true;
    member.name = user.rows.first().at(0);
    member.joinDate = user.rows.first().at(1).toLongLong();
    return member;
}

MemberCount CountMembers(const ForumSet& forums, int forum) {
    MemberCount count;
    AMySqlConnection* connection = forums.ConnectedConnection(forum);
    if (connection == nullptr)
        return count;
    const QueryRows answer =
        query(connection, ForumStatements::UserCount(*forums.Forum(forum).GetDatabase()), 1);
    if (!answer.executed)
        count.error = failureText(answer, connection);
    else if (!answer.rows.isEmpty())
        count.members = answer.rows.first().at(0).toLong();
    return count;
}

void Headline::Add(const Member& member) {
    if (member.answered && member.joinDate >= m_bestJoinDate) {
        m_bestJoinDate = member.joinDate;
        m_latest = member.name;
    }
}

QString Headline::LatestUser() const {
    return m_latest.isNull() ? Strings::load(StringId::ForumUnknown) : m_latest;
}

namespace {

// The headline's answer of every forum in list order, each failure's text shown.
template <class Answer> Headline headlineOf(const ForumSet& forums, Answer (*read)(const ForumSet&, int)) {
    Headline headline;
    for (int i = 0; i < forums.Count(); ++i) {
        const Answer answer = read(forums, i);
        if (!answer.error.isEmpty())
            ShowMySqlError(answer.error);
        headline.Add(answer);
    }
    return headline;
}

} // namespace

QString GetLatestUser(const ForumSet& forums) {
    return headlineOf(forums, &NewestMember).LatestUser();
}

QString GetCountUser(const ForumSet& forums) {
    return headlineOf(forums, &CountMembers).CountUser();
}

} // namespace ForumThreads
