#include "DBUtilities/AMySqlUtil.h"

#include "Kernel/CursorRun.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/SqlLiteral.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Rows = QList<QStringList>;

class MySqlHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        KORVANE_REQUIRE_SERVER(found, "mariadb");
        server = found;
        connection = connectTo();
    }

    std::unique_ptr<AMySqlConnection> connectTo() const {
        auto session = std::make_unique<AMySqlConnection>();
        QString host = server.host, user = server.user, password = server.password, port = server.port;
        EXPECT_FALSE(session->connect(&host, &user, &password, &port)) << qPrintable(session->GetError());
        return session;
    }

    CursorRun run(const QString& statement, int columns = 0) {
        return runStatement<AMySqlCursor>(connection.get(), statement, columns);
    }

    ServerSettings server;
    MessageRecorder boxes;
    std::unique_ptr<AMySqlConnection> connection;
    AMySqlUtil util;
};

TEST_F(MySqlHelpers, LiteralsComeBackExactlyInBothBackslashModes) {
    const QString values[] = {QStringLiteral("o'brien\\"), QStringLiteral("a\\'b"),
                              QStringLiteral("x'; DROP"), QStringLiteral("Grüße \"q\"")};
    for (const char* mode : {"''", "'NO_BACKSLASH_ESCAPES'"}) {
        run(QStringLiteral("SET SESSION sql_mode = %1").arg(QLatin1String(mode)));
        for (const QString& value : values) {
            const CursorRun result =
                run(QStringLiteral("SELECT ") + SqlLiteral::mySqlQuoted(*connection, value), 1);
            EXPECT_EQ(result.rows, Rows({{value}})) << mode << " " << qPrintable(value);
        }
    }
}

TEST_F(MySqlHelpers, UsersAreListedAndCountedWithTheAnonymousAccountNamed) {
    run(QStringLiteral("DROP USER IF EXISTS ''@'korvane.invalid'"));
    ASSERT_EQ(run(QStringLiteral("CREATE USER ''@'korvane.invalid'")).executeResult, 0);
    QStringList users;
    EXPECT_EQ(util.GetUsers(connection.get(), &users), 1);
    EXPECT_TRUE(users.contains(QStringLiteral("(Anonymous)")));
    EXPECT_TRUE(users.contains(server.user));
    EXPECT_FALSE(users.contains(QString()));
    EXPECT_EQ(util.GetUsers(connection.get(), nullptr), 1);
    EXPECT_EQ(util.GetCountUsers(connection.get()), users.size());
    run(QStringLiteral("DROP USER ''@'korvane.invalid'"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MySqlHelpers, DropUserRemovesEveryAccountWithItsGrantsSoItCanBeMadeAgain) {
    // Names of this run's own, so that no other test program's accounts meet them.
    const QString own = QString::number(QCoreApplication::applicationPid());
    const QString db = QStringLiteral("korvane_tmp_dropuser") + own;
    const QString user = QStringLiteral("korvane_tmp_u") + own;
    const QString role = QStringLiteral("korvane_tmp_r") + own;
    const auto ran = [this](const QString& statement) {
        const bool done = run(statement).executeResult == 0;
        EXPECT_TRUE(done) << qPrintable(statement) << ": " << qPrintable(connection->GetError());
        return done;
    };
    const auto dropAll = [&] {
        return ran(QStringLiteral("DROP USER IF EXISTS '%1'@'korvane.invalid', '%1'@'127.0.0.2'")
                       .arg(user)) &&
               ran(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role)) &&
               ran(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(db));
    };
    ASSERT_TRUE(dropAll());
    for (const QString& statement :
         {QStringLiteral("CREATE DATABASE %1").arg(db),
          QStringLiteral("CREATE PROCEDURE %1.korvane_tmp_p() SELECT 1").arg(db),
          QStringLiteral("CREATE USER '%1'@'korvane.invalid'").arg(user),
          QStringLiteral("CREATE USER '%1'@'127.0.0.2'").arg(user),
          QStringLiteral("GRANT EXECUTE ON PROCEDURE %1.korvane_tmp_p TO '%2'@'korvane.invalid'")
              .arg(db, user),
          QStringLiteral("CREATE ROLE %1").arg(role),
          QStringLiteral("GRANT %1 TO '%2'@'127.0.0.2'").arg(role, user)})
        ASSERT_TRUE(ran(statement));

    QStringList output;
    EXPECT_EQ(util.DropUser(connection.get(), &user, [&output](const QString& line) { output << line; }), 1);
    EXPECT_EQ(output, QStringList{QStringLiteral("User %1 has been droped").arg(user)});
    for (const char* table : {"mysql.user", "mysql.procs_priv", "mysql.roles_mapping"})
        EXPECT_EQ(
            run(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE User = '%2'").arg(QLatin1String(table), user),
                1)
                .rows,
            Rows({{"0"}}))
            << table;
    EXPECT_TRUE(ran(QStringLiteral("CREATE USER '%1'@'korvane.invalid'").arg(user)));

    // A user without accounts: the server's own text, nothing claimed.
    output.clear();
    const QString nobody = QStringLiteral("korvane_tmp_nobody") + own;
    EXPECT_EQ(util.DropUser(connection.get(), &nobody, [&output](const QString& line) { output << line; }),
              0);
    ASSERT_EQ(output.size(), 1);
    EXPECT_TRUE(output.first().contains(QLatin1String("DROP USER"))) << qPrintable(output.first());

    EXPECT_TRUE(dropAll());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MySqlHelpers, LastIdIsTheSessionsLastInsert) {
    run(QStringLiteral("USE `%1`").arg(server.database));
    run(QStringLiteral("CREATE TEMPORARY TABLE numbered (id INT AUTO_INCREMENT PRIMARY KEY, t INT)"));
    run(QStringLiteral("INSERT INTO numbered (id, t) VALUES (41, 0)"));
    run(QStringLiteral("INSERT INTO numbered (t) VALUES (1)"));
    EXPECT_EQ(util.GetLastID(connection.get()), 42);
}

class ForumCounters : public MySqlHelpers {
protected:
    void SetUp() override {
        MySqlHelpers::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedDb));
        run(QStringLiteral("CREATE DATABASE %1").arg(quotedDb));
        for (const char* table :
             {"CREATE TABLE %1.user (username VARCHAR(50), posts INT, lastpost INT)",
              "CREATE TABLE %1.thread (threadid INT, replycount INT, lastpost INT, lastposter VARCHAR(50))",
              "CREATE TABLE %1.forum (forumid INT, replycount INT, threadcount INT, lastpost INT, "
              "lastposter VARCHAR(50), lastactivethread VARCHAR(100))",
              "INSERT INTO %1.user VALUES ('o''brien\\\\', 3, 0), ('other', 5, 0)",
              "INSERT INTO %1.thread VALUES (7, 2, 0, ''), (8, 0, 0, '')",
              "INSERT INTO %1.forum VALUES (4, 10, 3, 0, '', ''), (5, 0, 0, 0, '', '')"})
            ASSERT_EQ(run(QString::fromLatin1(table).arg(quotedDb)).executeResult, 0) << table;
    }
    void TearDown() override {
        if (connection)
            run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedDb));
    }

    Rows rows(const char* select) { return run(QString::fromLatin1(select).arg(quotedDb), 3).rows; }

    const QString db = QStringLiteral("korvane_tmp_forum`x");
    const QString quotedDb = QStringLiteral("`korvane_tmp_forum``x`");
};

TEST_F(ForumCounters, PostsRepliesAndNewThreadsRaiseTheirCounters) {
    const QString user = QStringLiteral("o'brien\\");
    EXPECT_EQ(util.IncreasePostCounter(connection.get(), &db, &user), 1);
    EXPECT_EQ(rows("SELECT username, posts, lastpost > 0 FROM %1.user ORDER BY username"),
              Rows({{"o'brien\\", "4", "1"}, {"other", "5", "0"}}));

    const QString thread = QStringLiteral("7"), poster = QStringLiteral("Jürgen");
    EXPECT_EQ(util.IncreasePostReplyCounter(connection.get(), &db, &thread, &poster), 1);
    EXPECT_EQ(rows("SELECT threadid, replycount, lastposter FROM %1.thread ORDER BY threadid"),
              Rows({{"7", "3", "Jürgen"}, {"8", "0", ""}}));

    const QString forum = QStringLiteral("4");
    const QString title = QStringLiteral("A forty character title for the counters");
    ASSERT_EQ(title.size(), 40);
    EXPECT_EQ(util.IncreaseForumCounter(connection.get(), &db, &forum, &poster, 1, &title), 1);
    EXPECT_EQ(rows("SELECT replycount, threadcount, lastactivethread FROM %1.forum WHERE forumid = 4"),
              Rows({{"11", "3", title.left(25)}}));
    // A new thread; the title's 25th character is one outside the basic plane, kept whole.
    const QString wide = QStringLiteral("123456789012345678901234\U0001F600tail");
    EXPECT_EQ(util.IncreaseForumCounter(connection.get(), &db, &forum, &poster, 0, &wide), 1);
    EXPECT_EQ(rows("SELECT replycount, threadcount, lastactivethread FROM %1.forum WHERE forumid = 4"),
              Rows({{"11", "4", QStringLiteral("123456789012345678901234\U0001F600")}}));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ForumCounters, IdsThatAreNoNumbersSendNothing) {
    const QString poster = QStringLiteral("x"), title = QStringLiteral("t");
    for (const QString& id :
         {QStringLiteral("7 OR 1=1"), QString(), QStringLiteral("-1"), QStringLiteral("7;")}) {
        EXPECT_EQ(util.IncreasePostReplyCounter(connection.get(), &db, &id, &poster), 0);
        EXPECT_EQ(util.IncreaseForumCounter(connection.get(), &db, &id, &poster, 0, &title), 0);
    }
    EXPECT_EQ(rows("SELECT SUM(replycount), 0, 0 FROM %1.thread"), Rows({{"2", "0", "0"}}));
    EXPECT_EQ(rows("SELECT SUM(replycount), SUM(threadcount), 0 FROM %1.forum"), Rows({{"10", "3", "0"}}));
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
