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

// One forum's threads of the topic within the days, newest last post first, or the server's text
// when its statement failed. Nothing when the forum has no board for the topic or is not connected.
struct ForumListing {
    std::vector<Row> rows;
    QString error;
};
ForumListing ListForum(const ForumSet& forums, int forum, const QString& caption, int days);
// The forums' rows put together: newest last post first; on an equal time the forum earlier in
// the list first.
void SortNewestFirst(std::vector<Row>& rows);

// The threads of the topic within the days, every forum's board for it, in that order. A forum
// whose statement fails adds nothing and says nothing.
std::vector<Row> List(const ForumSet& forums, const QString& caption, int days);

// Counts one more view of the thread; 1 when it ran, 0 when not (an id that is no number sends
// nothing). The server's text of a failure goes to the error, when one is given, else it is shown.
int IncreaseViewCounter(AMySqlConnection* connection, const QString& database, const QString& threadId,
                        QString* error = nullptr);

// A connected forum's newest member (not answered when the forum has no member or the lookup
// found none), or the server's text of a failure; a forum whose newest-member statement fails is
// disconnected, so that the list and the headline leave it out from then on.
struct Member {
    bool answered = false;
    QString name;
    qint64 joinDate = 0;
    QString error;
};
Member NewestMember(const ForumSet& forums, int forum);
// A connected forum's number of members, or the server's text of a failure.
struct MemberCount {
    long members = 0;
    QString error;
};
MemberCount CountMembers(const ForumSet& forums, int forum);

// What the headline shows of the forums' answers, taken in list order: the newest member
// ("unknown" when no forum answers; on equal join dates the forum later in the list wins) and
// the number of members.
class Headline {
public:
    void Add(const Member& member);
    void Add(const MemberCount& count) { m_members += count.members; }
    QString LatestUser() const;
    QString CountUser() const { return QString::number(m_members); }

private:
    QString m_latest;
    qint64 m_bestJoinDate = 0;
    long m_members = 0;
};

// The headline over every connected forum, each failure's text shown.
QString GetLatestUser(const ForumSet& forums);
QString GetCountUser(const ForumSet& forums);

} // namespace ForumThreads
