#include "KnowledgeBase/ForumPosting.h"

#include "Kernel/SqlLiteral.h"
#include "KnowledgeBase/ForumFixture.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStatements.h"
#include "KnowledgeBase/ForumThreadReader.h"
#include "KnowledgeBase/ForumThreads.h"
#include "support/MessageRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

class ForumPostingServer : public ForumFixture::MakersForum {
protected:
    void SetUp() override {
        MakersForum::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        admin = ForumFixture::administrator();
        ASSERT_TRUE(admin);
    }

    Rows read(const QString& statement, int columns) {
        return ForumFixture::rows(*admin, statement, columns);
    }

    std::unique_ptr<AMySqlConnection> admin;
};

TEST_F(ForumPostingServer, ANewThreadStoresItsTextAsTypedAndItsTitleAsTheForumKeepsTitles) {
    const QString headline = QStringLiteral("'; DROP TABLE post; -- \\ <b>AT&T</b> \"q\" \U0001F600");
    const QString stored =
        QStringLiteral("'; DROP TABLE post; -- \\ &lt;b&gt;AT&amp;T&lt;/b&gt; &quot;q&quot; \U0001F600");
    static const char typed[] = "line one\r\nit's a \\ test\0end";
    const QString text = QString::fromUtf8(typed, sizeof typed - 1);
    const ForumPosting::Post post{QStringLiteral("4"), headline, 7, text, QStringLiteral("clearuser")};
    const auto outcome = ForumPosting::SendNewThread(*maker, server.makerDatabase, post);
    ASSERT_TRUE(outcome.sent) << qPrintable(outcome.error);
    EXPECT_EQ(outcome.threadId, QStringLiteral("110"));
    EXPECT_EQ(read(QStringLiteral(
                       "SELECT title, forumid, `open`, replycount, postusername, postuserid, lastposter, "
                       "views, iconid, visible, sticky FROM korvane_forum.thread WHERE threadid = 110"),
                   11),
              Rows({{stored, "4", "1", "0", "clearuser", "2", "clearuser", "0", "7", "1", "0"}}));
    EXPECT_EQ(read(QStringLiteral("SELECT postid, username, userid, title, pagetext = %1, iconid FROM "
                                  "korvane_forum.post WHERE threadid = 110")
                       .arg(SqlLiteral::mySqlQuoted(*admin, text)),
                   6),
              Rows({{"1005", "clearuser", "2", stored, "1", "7"}}));
    EXPECT_EQ(
        read(QStringLiteral("SELECT replycount, threadcount FROM korvane_forum.forum WHERE forumid = 4"), 2),
        Rows({{"11", "4"}}));
    EXPECT_EQ(read(QStringLiteral("SELECT posts FROM korvane_forum.user WHERE userid = 2"), 1),
              Rows({{"20"}}));
    // Read back, the title shows as typed, in the thread list and in the thread.
    const auto listed = ForumThreads::List(*forums, QStringLiteral("Oracle"), 30);
    const auto row =
        std::find_if(listed.begin(), listed.end(), [](const auto& r) { return r.threadId == "110"; });
    ASSERT_NE(row, listed.end());
    EXPECT_EQ(row->title, headline);
    const auto thread = ForumThreadReader::Read(*maker, server.makerDatabase, QStringLiteral("110"));
    ASSERT_EQ(thread.posts.size(), 1u);
    EXPECT_EQ(thread.posts[0].title, headline);
    EXPECT_EQ(thread.posts[0].pageText, text);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ForumPostingServer, AReplyRaisesTheThreadsAndTheBoardsReplies) {
    const ForumPosting::Post post{QStringLiteral("4"), QStringLiteral("Re"), 0, QStringLiteral("reply"),
                                  QStringLiteral("md5user")};
    const auto outcome = ForumPosting::SendReply(*maker, server.makerDatabase, QStringLiteral("101"), post);
    ASSERT_TRUE(outcome.sent) << qPrintable(outcome.error);
    EXPECT_EQ(
        read(QStringLiteral("SELECT replycount, lastposter FROM korvane_forum.thread WHERE threadid = 101"),
             2),
        Rows({{"3", "md5user"}}));
    EXPECT_EQ(
        read(QStringLiteral("SELECT replycount, threadcount FROM korvane_forum.forum WHERE forumid = 4"), 2),
        Rows({{"11", "3"}}));
    EXPECT_EQ(read(QStringLiteral("SELECT COUNT(*) FROM korvane_forum.post WHERE threadid = 101"), 1),
              Rows({{"6"}}));
}

TEST_F(ForumPostingServer, NothingIsWrittenForAnUnknownUserOrIdsThatAreNoNumbers) {
    const ForumPosting::Post nobody{QStringLiteral("4"), QStringLiteral("x"), 0, QStringLiteral("x"),
                                    QStringLiteral("nobody")};
    EXPECT_FALSE(ForumPosting::SendNewThread(*maker, server.makerDatabase, nobody).sent);
    EXPECT_FALSE(ForumPosting::SendReply(*maker, server.makerDatabase, QStringLiteral("101"), nobody).sent);
    ForumPosting::Post post = nobody;
    post.user = QStringLiteral("admin");
    EXPECT_FALSE(
        ForumPosting::SendReply(*maker, server.makerDatabase, QStringLiteral("101 OR 1"), post).sent);
    post.boardId = QStringLiteral("4; DROP");
    EXPECT_FALSE(ForumPosting::SendNewThread(*maker, server.makerDatabase, post).sent);
    EXPECT_EQ(
        read(QStringLiteral(
                 "SELECT COUNT(*), (SELECT COUNT(*) FROM korvane_forum.post) FROM korvane_forum.thread"),
             2),
        Rows({{"9", "6"}}));
}

TEST_F(ForumPostingServer, AFailingFirstPostLeavesNoThreadBehind) {
    for (const char* host : {"127.0.0.1", "localhost"})
        ASSERT_TRUE(ForumFixture::run(
            *admin, QStringLiteral("REVOKE INSERT ON korvane_forum.post FROM 'korvane_forum'@'%1'")
                        .arg(QLatin1String(host))));
    const ForumPosting::Post post{QStringLiteral("4"), QStringLiteral("half"), 0, QStringLiteral("text"),
                                  QStringLiteral("admin")};
    const auto outcome = ForumPosting::SendNewThread(*maker, server.makerDatabase, post);
    EXPECT_FALSE(outcome.sent);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("denied"))) << qPrintable(outcome.error);
    EXPECT_EQ(read(QStringLiteral("SELECT COUNT(*) FROM korvane_forum.thread WHERE title = 'half'"), 1),
              Rows({{"0"}}));
    EXPECT_EQ(read(QStringLiteral("SELECT threadcount FROM korvane_forum.forum WHERE forumid = 4"), 1),
              Rows({{"3"}}));
    ASSERT_TRUE(ForumFixture::reload(server));
}

// What the server refuses in a post (a headline longer than its column in strict mode, a statement
// beyond max_allowed_packet, after which the server drops the session) leaves no thread, post or
// counter behind.
TEST_F(ForumPostingServer, APostTheServerRefusesLeavesNothingBehind) {
    const qsizetype packet =
        read(QStringLiteral("SELECT @@max_allowed_packet"), 1).value(0).value(0).toLongLong();
    ASSERT_GT(packet, 0);
    struct Case {
        const char* name;
        QString headline;
        QString text;
        const char* error;
    };
    const Case cases[] = {
        {"a headline of 101 characters", QString(101, u'h'), QStringLiteral("text"), "Data too long"},
        {"a text beyond max_allowed_packet", QStringLiteral("big"), QString(packet + 1, u't'),
         "max_allowed_packet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ForumFixture::reload(server));
        forums = ForumSet::FromSettings();
        ASSERT_TRUE(forums->ConnectForum(1, [] { return 0; }));
        AMySqlConnection* session = forums->ConnectedConnection(1);
        ASSERT_NE(session, nullptr);
        const ForumPosting::Post post{QStringLiteral("4"), c.headline, 0, c.text, QStringLiteral("admin")};
        const auto outcome = ForumPosting::SendNewThread(*session, server.makerDatabase, post);
        EXPECT_FALSE(outcome.sent);
        EXPECT_TRUE(outcome.error.contains(QLatin1String(c.error))) << qPrintable(outcome.error);
        EXPECT_EQ(
            read(QStringLiteral("SELECT (SELECT COUNT(*) FROM korvane_forum.thread), (SELECT COUNT(*) "
                                "FROM korvane_forum.post), (SELECT CONCAT(threadcount, '/', replycount) "
                                "FROM korvane_forum.forum WHERE forumid = 4), (SELECT posts FROM "
                                "korvane_forum.user WHERE userid = 1)"),
                 4),
            Rows({{"9", "6", "3/10", "500"}}));
    }
}

// Another program takes the id just computed before the row goes in: the row goes in under the
// next id, and when that is taken as well the post is refused with the server's text and nothing
// of it stays.
TEST_F(ForumPostingServer, AnIdTakenMeanwhileGivesTheNextIdOrIsReported) {
    struct Case {
        const char* name;
        bool reply;
        const char* table;
        int taken; // how many computed ids the other program takes
        bool sent;
        Rows ours;            // thread and post id of the text sent
        Rows theirs;          // the ids the other program took
        const char* counters; // thread 101's replies and the poster's posts
    };
    const Case cases[] = {
        {"a reply whose post id is taken", true, "post", 1, true, {{"101", "1006"}}, {{"1005"}}, "3/21"},
        {"a new thread whose thread id is taken",
         false,
         "thread",
         1,
         true,
         {{"111", "1005"}},
         {{"110"}},
         "2/21"},
        {"a reply whose next post id is taken too", true, "post", 2, false, {}, {{"1005"}, {"1006"}}, "2/20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ForumFixture::reload(server));
        const QString table = ForumStatements::Table(server.makerDatabase, c.table);
        const QString idColumn = QLatin1String(c.table) + QLatin1String("id");
        int taken = 0;
        ForumPosting::SetIdComputedHook([&](const QString& into, const QString& id) {
            if (into != table || taken == c.taken)
                return;
            ++taken;
            EXPECT_TRUE(ForumFixture::run(
                *admin,
                QStringLiteral("INSERT INTO %1 (%2, title) VALUES (%3, 'rival')").arg(table, idColumn, id)));
        });
        const ForumPosting::Post post{QStringLiteral("4"), QStringLiteral("mine"), 0, QStringLiteral("mine"),
                                      QStringLiteral("md5user")};
        const auto outcome =
            c.reply ? ForumPosting::SendReply(*maker, server.makerDatabase, QStringLiteral("101"), post)
                    : ForumPosting::SendNewThread(*maker, server.makerDatabase, post);
        ForumPosting::SetIdComputedHook(nullptr);
        EXPECT_EQ(outcome.sent, c.sent) << qPrintable(outcome.error);
        if (!c.sent)
            EXPECT_TRUE(outcome.error.contains(QLatin1String("Duplicate"))) << qPrintable(outcome.error);
        EXPECT_EQ(
            read(QStringLiteral("SELECT threadid, postid FROM korvane_forum.post WHERE pagetext = 'mine'"),
                 2),
            c.ours);
        EXPECT_EQ(
            read(QStringLiteral("SELECT %1 FROM %2 WHERE title = 'rival' ORDER BY 1").arg(idColumn, table),
                 1),
            c.theirs);
        EXPECT_EQ(
            read(QStringLiteral("SELECT CONCAT(t.replycount, '/', u.posts) FROM korvane_forum.thread t, "
                                "korvane_forum.user u WHERE t.threadid = 101 AND u.username = 'md5user'"),
                 1),
            Rows({{QLatin1String(c.counters)}}));
    }
    ASSERT_TRUE(ForumFixture::reload(server));
}

} // namespace
