#pragma once

#include "KnowledgeBase/AForumPostDataClass.h"

#include <QString>
#include <QStringList>
#include <vector>

class AMySqlConnection;

// Reads a thread's posts in posting order, each with its poster's location and online state, and
// the board the thread lies on. The locations and the online states of all posters take one
// statement each, however many posts there are; a failing lookup leaves locations empty or
// posters offline. Nothing is shown: the server's texts of the failures come back, for the window
// to show, so that the reading may run on a worker.
namespace ForumThreadReader {

struct Thread {
    bool read = false; // the posts' statement ran
    std::vector<AForumPostDataClass> posts;
    QString forumId;
    // The server's text of each statement that failed, in order.
    QStringList errors;
};

// A thread id that is no number reads nothing and sends nothing.
Thread Read(AMySqlConnection& connection, const QString& database, const QString& threadId);

} // namespace ForumThreadReader
