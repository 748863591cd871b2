#pragma once

#include <QString>
#include <functional>

class AMySqlConnection;

// Writes into one forum's database: a new thread with its first post, or a reply to a thread.
// Each forum's statements run in one transaction, so a failure leaves nothing half written; the
// first failure stops the rest and its server text is given back. The page text goes in exactly as
// typed; the headline with "&", the double quote, "<" and ">" as entities, as the forum keeps titles.
namespace ForumPosting {

struct Post {
    QString boardId;
    QString headline;
    int iconId = 0; // 0 for none
    QString text;
    QString user;
};

struct Outcome {
    bool sent = false;
    QString error;    // the server's text when not sent
    QString threadId; // the thread the post went into
    // A counter update failed and has shown its own error box already.
    bool errorShown = false;
};

// Called with the table and the id just computed for a new row, before the row is inserted: a
// test puts a competing row in between. None by default.
using IdComputed = std::function<void(const QString& table, const QString& id)>;
void SetIdComputedHook(IdComputed hook);

// The forum's user id of the name; empty when the forum has no such user or the lookup failed.
QString GetForumUserId(AMySqlConnection& connection, const QString& database, const QString& user);

// A new thread on the board and its first post; the thread's, the board's and the poster's
// counters follow.
Outcome SendNewThread(AMySqlConnection& connection, const QString& database, const Post& post);
// A reply to the thread, which lies on the board of the post; the counters follow.
Outcome SendReply(AMySqlConnection& connection, const QString& database, const QString& threadId,
                  const Post& post);

} // namespace ForumPosting
