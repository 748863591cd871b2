/*
 * Checks how a forum thread is read from a MySQL server into post records, and how the ranks and
 * block heights of those posts are worked out. The first test calls static functions alone; the
 * others run on a live fixture database, where thread 101 yields four posts. questions() is called
 * before and after a read to count the statements it sent, so the tests pin the cost as well as
 * the result. Tables are changed over an administrator's session and read over the maker's.
 */
#include "KnowledgeBase/ForumThreadReader.h"

#include "KnowledgeBase/AForumPostDataClass.h"
#include "KnowledgeBase/ForumFixture.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumThreads.h"
#include "support/MessageRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A new rank starts at 20, 50, 100, 250 and 500 posts. Text counts up to its first non-digit, so
// "120abc" is 120 and " +25" is 25; a negative, empty or wordy count gives rank 0, and a number
// too large for an integer gives the top rank.
TEST(ForumPosts, RanksFollowTheLeadingNumberOfThePostCount) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},     {"19", 0},  {"20", 1},  {"49", 1},
        {"50", 2},    {"99", 2},  {"100", 3}, {"249", 3},
        {"250", 4},   {"499", 4}, {"500", 5}, {"abc", 0},
        {" +25", 1},  {"-3", 0},  {"", 0},    {"99999999999999999999", 5},
        {"120abc", 3}};
    for (const auto& [count, rank] : cases)
        EXPECT_EQ(AForumPostDataClass::RankOf(QLatin1String(count)), rank) << count;
    EXPECT_EQ(AForumPostDataClass::BlockHeightOf(QStringLiteral("one line")), 200);
    // Only CR LF pairs make a block grow: ten of them give 240, while twenty lone LF and twenty
    // lone CR leave it at 200.
    EXPECT_EQ(AForumPostDataClass::BlockHeightOf(QStringLiteral("a\r\n").repeated(10)), 240);
    EXPECT_EQ(AForumPostDataClass::BlockHeightOf(QStringLiteral("a\nb\rc").repeated(20)), 200)
        << "lone LF or CR";
}

class ForumThreadReading : public ForumFixture::MakersForum {
protected:
    // The statements this session has sent so far.
    long questions() {
        // Row 0, column 1 holds the counter; value() yields an empty default when the row is
        // missing, which becomes 0.
        return ForumFixture::rows(*maker, QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'"), 2)
            .value(0)
            .value(1)
            .toLong();
    }
};

TEST_F(ForumThreadReading, PostsComeInPostingOrderWithTheirPostersData) {
    const long before = questions();
    const auto thread = ForumThreadReader::Read(*maker, server.makerDatabase, QStringLiteral("101"));
    // The status query counts itself. With 10 before the read and four statements sent, the second
    // query reports 15: 15 - 10 - 1 = 4.
    const long sent = questions() - before - 1;
    ASSERT_TRUE(thread.read);
    EXPECT_EQ(thread.forumId, QStringLiteral("4"));
    struct Expected {
        const char* user;
        int rank;
        const char* location;
        int online;
        int height;
    };
    // The last name holds a quote and a backslash, both special inside an SQL string, and must
    // still get its user's data.
    const Expected expected[] = {{"admin", 5, "", 0, 200},
                                 {"clearuser", 0, "Berlin", 0, 200},
                                 {"md5user", 1, "", 1, 240},
                                 {"o'brien\\", 4, "", 0, 200}};
    ASSERT_EQ(thread.posts.size(), std::size(expected)) << "the post without a user row is left out";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const AForumPostDataClass& post = thread.posts[i];
        EXPECT_EQ(post.userName, QString::fromUtf8(expected[i].user)) << i;
        EXPECT_EQ(post.rank, expected[i].rank) << i;
        EXPECT_EQ(post.location, QString::fromUtf8(expected[i].location)) << i;
        EXPECT_EQ(post.online, expected[i].online) << i;
        EXPECT_EQ(post.BlockHeight(), expected[i].height) << i;
    }
    EXPECT_EQ(thread.posts[0].pageText, QStringLiteral("[B]bold[/B] [I]it[/I] :confused: AT&T"));
    EXPECT_EQ(thread.posts[3].title, QStringLiteral("Late & last"));
    EXPECT_EQ(thread.posts[3].iconId, QStringLiteral("18"));
    EXPECT_FALSE(thread.posts[0].joinDate.isEmpty());
    EXPECT_EQ(sent, 4) << "posts, locations, sessions and the board, whatever the number of posters";

    // One post costs the same four statements as four posts, so the lookups are not made per
    // poster.
    const long single = questions();
    EXPECT_EQ(ForumThreadReader::Read(*maker, server.makerDatabase, QStringLiteral("108")).posts.size(), 1u);
    EXPECT_EQ(questions() - single - 1, 4);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ForumThreadReading, AThreadIdThatIsNoNumberSendsNothing) {
    // The second id starts with a number, so a check of the leading digits alone would let it
    // through; the whole text has to be numeric.
    for (const char* id : {"", "101 OR 1=1", "abc"}) {
        const long before = questions();
        EXPECT_FALSE(ForumThreadReader::Read(*maker, server.makerDatabase, QLatin1String(id)).read) << id;
        EXPECT_EQ(questions() - before - 1, 0) << id;
    }
}

TEST_F(ForumThreadReading, AForumWithoutSessionsShowsOneErrorAndEverybodyOffline) {
    auto admin = ForumFixture::administrator();
    ASSERT_TRUE(admin);
    ASSERT_TRUE(ForumFixture::run(*admin, QStringLiteral("DROP TABLE korvane_forum.`session`")));
    const auto thread = ForumThreadReader::Read(*maker, server.makerDatabase, QStringLiteral("101"));
    ASSERT_EQ(thread.posts.size(), 4u);
    for (const auto& post : thread.posts)
        EXPECT_EQ(post.online, 0);
    EXPECT_EQ(thread.posts[1].location, QStringLiteral("Berlin"));
    // The failure comes back for the window to show; the reading itself shows nothing.
    ASSERT_EQ(thread.errors.size(), 1);
    EXPECT_TRUE(thread.errors.first().contains(QStringLiteral("session")))
        << qPrintable(thread.errors.first());
    EXPECT_EQ(boxes.count(), 0);
    // The dropped table stays gone on the server after the test ends, so the fixture's databases
    // are loaded again here.
    ASSERT_TRUE(ForumFixture::reload(server));
}

TEST_F(ForumThreadReading, ColumnsTheForumLeftNullReadAsEmptyText) {
    auto admin = ForumFixture::administrator();
    ASSERT_TRUE(admin);
    // Four posts are still expected once post.username is NULL, so a post cannot be tied to its
    // user through that column.
    for (const char* statement :
         {"UPDATE korvane_forum.post SET username = NULL, title = NULL, pagetext = NULL, iconid = NULL, "
          "dateline = NULL WHERE threadid = 101",
          "UPDATE korvane_forum.`user` SET usertitle = NULL, joindate = NULL, posts = NULL",
          "UPDATE korvane_forum.userfield SET field2 = NULL",
          "UPDATE korvane_forum.thread SET title = NULL, postusername = NULL, lastposter = NULL, views = "
          "NULL, "
          "replycount = NULL, iconid = NULL WHERE threadid = 101"})
        ASSERT_TRUE(ForumFixture::run(*admin, QLatin1String(statement))) << statement;
    const auto thread = ForumThreadReader::Read(*maker, server.makerDatabase, QStringLiteral("101"));
    ASSERT_EQ(thread.posts.size(), 4u);
    for (const auto& post : thread.posts) {
        for (const QString* text :
             {&post.userName, &post.userTitle, &post.joinDate, &post.postDate, &post.postCount, &post.iconId,
              &post.title, &post.location, &post.pageText})
            EXPECT_TRUE(text->isEmpty()) << qPrintable(*text);
    }
    const auto rows = ForumThreads::List(*forums, QStringLiteral("Oracle"), 30);
    // The row is found by its id, so the list's order does not matter, and checked before it is
    // dereferenced.
    const auto row =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.threadId == "101"; });
    ASSERT_NE(row, rows.end());
    for (const QString* text : {&row->title, &row->starter, &row->lastPoster, &row->views, &row->replies})
        EXPECT_TRUE(text->isEmpty()) << qPrintable(*text);
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_TRUE(ForumFixture::reload(server));
}

} // namespace
