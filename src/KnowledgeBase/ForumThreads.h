#pragma once

#include <QString>
#include <vector>

class AMySqlConnection;
class ForumSet;

// What the forum window reads from the forums: the threads of a topic, the view counter and the
// headline's newest member and member count. Only forums whose connection is there and
// connected take part.
namespace ForumThreads {

struct Row {
    QString threadId;
    QString title; // entities turned back for display
    QString starter;
    QString lastPoster;
    QString views;
    QString replies;
    QString lastPostText; // the server's formatting of the last post's time
    int icon = 0;         // the post icon picture, 0 to 14
    qint64 lastPost = 0;
    int forum = 0; // index in the forum set
};

// The post icon picture of an icon id: the id when it is a number from 0 to 14, else 0.
int IconPicture(const QString& iconId);

// The threads of the topic within the days, every forum's board for it, newest last post
// first; on an equal time the forum earlier in the list first. A forum whose statement fails
// adds nothing and says nothing.
std::vector<Row> List(const ForumSet& forums, const QString& caption, int days);

// Counts one more view of the thread; 1 when it ran, 0 when not (the error shown; an id that is
// no number sends nothing).
int IncreaseViewCounter(AMySqlConnection* connection, const QString& database, const QString& threadId);

// The newest member over the forums ("unknown" when no forum answers); on equal join dates the
// forum later in the list wins. A forum whose newest-member statement fails is disconnected.
QString GetLatestUser(const ForumSet& forums);
// The number of members over the connected forums, "0" without any.
QString GetCountUser(const ForumSet& forums);

} // namespace ForumThreads
