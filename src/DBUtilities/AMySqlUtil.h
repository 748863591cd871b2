#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class AMySqlConnection;

// Statements that several MySQL windows share: the user list, dropping a user, killing a server
// thread, the last insert id and the counters of the knowledge-base forums. Made on the stack
// for one call; it holds nothing.
class AMySqlUtil {
public:
    // Where DropUser reports: one line for the output window.
    using OutputSink = std::function<void(const QString&)>;

    // 1 after appending every distinct user name (trimmed, an empty one as "(Anonymous)") to
    // users when given; 0 when the statement failed (the cursor showed the error).
    int GetUsers(AMySqlConnection* connection, QStringList* users) const;
    // The number of distinct user names; -1 on failure (error shown).
    int GetCountUsers(AMySqlConnection* connection) const;
    // The client library's last insert id of the session.
    long GetLastID(AMySqlConnection* connection) const;
    // Drops every account of the user with all its grants, one host after the other. 1 after
    // writing "User %s has been droped" to the output, 0 after writing the server's error text of
    // the first drop that failed.
    int DropUser(AMySqlConnection* connection, const QString* user, const OutputSink& output) const;

    // Forum counters. The forum database goes in as an identifier, names as literals; thread and
    // forum ids must be decimal numbers, anything else returns 0 and sends nothing. 1 when the
    // update ran, 0 when not (the cursor showed the error).
    int IncreasePostCounter(AMySqlConnection* connection, const QString* database, const QString* user) const;
    int IncreasePostReplyCounter(AMySqlConnection* connection, const QString* database,
                                 const QString* threadId, const QString* lastPoster) const;
    // A reply raises the forum's reply count, a new thread (reply 0) its thread count; both set
    // the last post, the last poster and the last active thread.
    // The thread title is kept as its first 25 characters.
    int IncreaseForumCounter(AMySqlConnection* connection, const QString* database, const QString* forumId,
                             const QString* lastPoster, int reply, const QString* threadTitle) const;
};
