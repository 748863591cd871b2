#pragma once

#include <QString>

class AMySqlConnection;

// Writes into one forum's database: a new thread with its first post, or a reply to a thread.
// Each forum's statements run in one transaction, so a failure leaves nothing half written; the
// first failure stops the rest and its server text is given back. Texts go in exactly as typed.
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

// The forum's user id of the name; empty when the forum has no such user or the lookup failed.
QString GetForumUserId(AMySqlConnection& connection, const QString& database, const QString& user);

// A new thread on the board and its first post; the thread's, the board's and the poster's
// counters follow.
Outcome SendNewThread(AMySqlConnection& connection, const QString& database, const Post& post);
// A reply to the thread, which lies on the board of the post; the counters follow.
Outcome SendReply(AMySqlConnection& connection, const QString& database, const QString& threadId,
                  const Post& post);

} // namespace ForumPosting
