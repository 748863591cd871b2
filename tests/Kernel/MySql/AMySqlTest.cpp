/*
 * Runs the MySQL connection and cursor classes against a live MariaDB server. A test gets its
 * server settings from KORVANE_REQUIRE_SERVER, logs in through connectTo, prepares the session
 * with run, and then checks return codes, rows and error texts. Temporary tables and the chosen
 * database belong to the session, so the steps of a test have to share one connection. Many tests
 * finish with one more small statement on that session, which shows that the step before left it
 * usable. The tests about kills log in through a relay that can hold traffic back, which fixes an
 * order of events that would otherwise be left to chance.
 */
#include "Kernel/CursorRun.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/TraceCapture.h"
#include "support/CuttableProxy.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <QElapsedTimer>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using Rows = QList<QStringList>;

// AMySqlConnection::connect gives a false value on success, hence EXPECT_FALSE. It takes pointers
// to strings, so the settings are copied into locals first. A failed login is recorded as a test
// failure, but the connection is still returned and the caller carries on with it.
std::unique_ptr<AMySqlConnection> connectTo(const ServerSettings& server) {
    auto connection = std::make_unique<AMySqlConnection>();
    QString host = server.host, user = server.user, password = server.password, port = server.port;
    EXPECT_FALSE(connection->connect(&host, &user, &password, &port)) << qPrintable(connection->GetError());
    return connection;
}

// A connection to the server through the relay, whose kills go the same way.
std::unique_ptr<AMySqlConnection> connectThrough(const CuttableProxy& relay, const ServerSettings& server) {
    // Just the port changes: the host name stays the server's, so the relay has to be reachable
    // under that same name.
    ServerSettings relayed = server;
    relayed.port = QString::number(relay.Port());
    return connectTo(relayed);
}

// Runs one statement with a cursor of its own. Set-up calls pass 0 columns and drop the result, so
// a failing set-up statement shows up later, as wrong rows or codes in the checks that depend on
// it.
CursorRun run(AMySqlConnection& connection, const QString& statement, int columns, int showErrors = 0) {
    return runStatement<AMySqlCursor>(&connection, statement, columns, showErrors);
}

// The login takes no database name, so tests that use tables send this first. The name goes
// between the backticks unchanged and must not hold a backtick itself.
QString useTestDatabase(const ServerSettings& server) {
    return QStringLiteral("USE `%1`").arg(server.database);
}

// A connect on an open connection returns the same false value as a successful one, so the
// unchanged host is what shows that nothing was replaced. Disconnecting twice gives 0 both times.
TEST(MySqlConnectionTest, ConnectsOnceAndKeepsItsValues) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    EXPECT_EQ(connection->GetStatus(), 1);
    EXPECT_EQ(*connection->GetMainUser(), server.user);
    EXPECT_EQ(*connection->GetMainDatabase(), server.host);
    // Names under .invalid never resolve, so a real attempt to reach this host would fail and
    // return true, as the wrong password does in the next test.
    QString other = QStringLiteral("nowhere.invalid"), user, password, port;
    EXPECT_FALSE(connection->connect(&other, &user, &password, &port));
    EXPECT_EQ(*connection->GetHost(), server.host);
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(connection->GetStatus(), 0);
    EXPECT_EQ(connection->disconnect(), 0);
}

// A failed login must not clear the values it was given: the password can still be read back
// afterwards, next to the server's own message.
TEST(MySqlConnectionTest, AFailedConnectKeepsTheValuesAndReportsTheServerMessage) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    // The recorder has to exist before anything can show a box. The count of 1 further down covers
    // the connect as well as display_error, so the failed connect itself must stay silent.
    MessageRecorder boxes;
    AMySqlConnection connection;
    QString host = server.host, user = server.user, password = QStringLiteral("wrong"), port = server.port;
    EXPECT_TRUE(connection.connect(&host, &user, &password, &port));
    EXPECT_EQ(*connection.GetPassword(), QStringLiteral("wrong"));
    EXPECT_TRUE(connection.GetError().contains(QLatin1String("Access denied")));
    connection.display_error();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().first().caption, QStringLiteral("Korvane Error"));
}

// The refusal has to come from the session's settings, and it is checked twice: by the cursor's
// status and by the table that stays empty.
TEST(MySqlConnectionTest, LocalInfileIsOffOnEveryConnection) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    run(*connection, useTestDatabase(server), 0);
    run(*connection, QStringLiteral("CREATE TEMPORARY TABLE loaded (t TEXT)"), 0);
    // Linux systems normally have this file and let everyone read it, so a missing file is not
    // what makes the statement fail.
    QString load = QStringLiteral("LOAD DATA LOCAL INFILE '/etc/hostname' INTO TABLE loaded");
    AMySqlCursor cursor(connection.get(), &load, 0);
    // The status is already 0 before execute is called: the constructor sends the statement, and
    // execute then reports the failure as 1.
    EXPECT_EQ(cursor.GetStatus(), 0);
    EXPECT_EQ(cursor.execute(), 1);
    cursor.close();
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT COUNT(*) FROM loaded"), 1).rows, Rows({{"0"}}));
}

// Follows the return codes through an empty result, an insert and a syntax error on one session.
TEST(MySqlCursorTest, QueriesInsertsAndErrorsGiveTheirResults) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    run(*connection, useTestDatabase(server), 0);
    run(*connection, QStringLiteral("CREATE TEMPORARY TABLE scratch (n INT)"), 0);

    // No id is below 0. An empty result is no error: execute gives 0, and the first fetch gives 1,
    // the value for no more rows.
    const CursorRun none = run(*connection, QStringLiteral("SELECT id FROM kernel_types WHERE id < 0"), 1);
    EXPECT_EQ(none.executeResult, 0);
    EXPECT_EQ(none.lastFetch, 1);

    // Both the constructor and execute handle the insert, yet it may reach the table once only:
    // the count at the end of the test must be 1, not 2.
    QString insert = QStringLiteral("INSERT INTO scratch VALUES (1)");
    AMySqlCursor inserting(connection.get(), &insert, 0);
    EXPECT_EQ(inserting.GetStatus(), 1);
    EXPECT_EQ(inserting.execute(), 0);
    EXPECT_EQ(inserting.countFields(connection.get()), 0);
    inserting.close();

    MessageRecorder boxes;
    QString bad = QStringLiteral("SELEC nothing");
    // With showErrors at 1 the failure is put in a message box. The count of 1 below spans
    // construction, execute and both calls of close, so the same error must not be shown again by
    // a later step.
    AMySqlCursor failing(connection.get(), &bad, 1);
    EXPECT_EQ(failing.GetStatus(), 0);
    EXPECT_EQ(*failing.GetErrorCode(), QStringLiteral("1064"));
    EXPECT_TRUE(failing.GetErrorText()->contains(QLatin1String("SQL syntax")));
    EXPECT_EQ(failing.execute(), 1);
    // The first close gives 1 and a repeated one gives 0, so closing twice is allowed and can be
    // told apart.
    EXPECT_EQ(failing.close(), 1);
    EXPECT_EQ(failing.close(), 0);
    EXPECT_EQ(boxes.count(), 1);
    // The next statement on the session does not see the old error.
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT COUNT(*) FROM scratch"), 1).rows, Rows({{"1"}}));
}

// Reads the same three rows buffered and streamed, and expects the same texts from both ways.
TEST(MySqlCursorTest, ValuesArriveWholeAndNullReadsNullTextOnEveryRow) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    run(*connection, useTestDatabase(server), 0);
    const QString query =
        QStringLiteral("SELECT id, amount, code, label, on_day, at_time, at_stamp, notes, big "
                       "FROM kernel_types ORDER BY id");
    for (int direct : {0, 1}) {
        SCOPED_TRACE(direct);
        QString text = query;
        AMySqlCursor cursor(connection.get(), &text, 0);
        // The access mode is chosen after construction and before the cursor is executed; with 1
        // the rows are streamed from the server.
        cursor.SetDirectAccess(direct);
        const CursorRun result = runCursor(cursor, connection.get(), 9);
        ASSERT_EQ(result.rows.size(), 3);
        EXPECT_EQ(result.rows[0], QStringList({"1", "12.34", "ab", "ab", "2024-02-29", "13:05:09",
                                               "2024-02-29 13:05:09", "first", "(null)"}));
        // NULL has to read as "(null)" for text, date, time and long text columns alike. The ninth
        // column is left out here because its value is long and is compared by itself below.
        EXPECT_EQ(result.rows[1].mid(0, 8), QStringList({"2", "-0.05", "(null)", QStringLiteral("Grüße"),
                                                         "(null)", "(null)", "(null)", "(null)"}));
        // The value has 10240 characters, so a cut at a smaller buffer size would show as a
        // shorter string.
        EXPECT_EQ(result.rows[1][8], QString(10240, QLatin1Char('x')));
        // An empty string stays empty and does not turn into "(null)", so the two can be told
        // apart.
        EXPECT_EQ(result.rows[2][3], QString());
        // A streamed result closed before its end leaves the session ready.
        EXPECT_EQ(run(*connection, QStringLiteral("SELECT 1"), 1).rows, Rows({{"1"}}));
    }
}

// Binary columns have to read as 0x and two digits for each byte, while text keeps its bytes,
// including a byte order mark at its start.
TEST(MySqlCursorTest, BinaryValuesArriveInHexadecimalAndTextAsStored) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    run(*connection, useTestDatabase(server), 0);
    // BINARY(3) has a fixed length: the server pads X'41' with two zero bytes, so that value is
    // expected as 0x410000. VARBINARY and BLOB keep the length they were given.
    run(*connection,
        QStringLiteral("CREATE TEMPORARY TABLE bytes (bits BIT(64), b BLOB, vb VARBINARY(8), "
                       "bn BINARY(3), n INT, t VARCHAR(20))"),
        0);
    // Sixty-four one bits fill 8 bytes, which makes sixteen F digits. The bytes EFBBBF before
    // "bom-first" are the UTF-8 form of U+FEFF; a decoder that drops a leading byte order mark
    // would lose that character.
    run(*connection,
        QStringLiteral("INSERT INTO bytes VALUES (b'%1', X'00FF0001', X'FFFE', X'41', 5, "
                       "_utf8mb4 X'EFBBBF626F6D2D6669727374')")
            .arg(QString(64, QLatin1Char('1'))),
        0);
    // The edge values: b'1' still shows the full 8 bytes of BIT(64), an empty binary value reads
    // "0x" while NULL reads "(null)", and the text is a byte order mark and nothing else.
    run(*connection, QStringLiteral("INSERT INTO bytes VALUES (b'1', X'', X'', NULL, NULL, X'EFBBBF')"), 0);
    const struct {
        const char* statement;
        Rows rows;
    } cases[] = {
        {"SELECT bits, b, vb, bn FROM bytes ORDER BY bits DESC",
         {{"0xFFFFFFFFFFFFFFFF", "0x00FF0001", "0xFFFE", "0x410000"},
          {"0x0000000000000001", "0x", "0x", "(null)"}}},
        {"SELECT n, t FROM bytes ORDER BY bits DESC",
         {{"5", QStringLiteral(u"\uFEFFbom-first")}, {"(null)", QStringLiteral(u"\uFEFF")}}},
        {"SELECT CAST('abc' AS BINARY), UNHEX('FF00'), HEX(X'FF00'), 1 + 1, DATE '2024-02-29'",
         {{"0x616263", "0xFF00", "FF00", "2", "2024-02-29"}}},
    };
    // The last statement takes its values from expressions instead of table columns. HEX returns
    // text, so FF00 comes without the 0x that UNHEX's binary result gets.
    for (const auto& c : cases) {
        for (int direct : {0, 1}) {
            QString text = QString::fromUtf8(c.statement);
            AMySqlCursor cursor(connection.get(), &text, 0);
            cursor.SetDirectAccess(direct);
            EXPECT_EQ(runCursor(cursor, connection.get(), int(c.rows.first().size())).rows, c.rows)
                << c.statement << " direct " << direct;
        }
    }
}

// Both cursors share one session, whose last error belongs to whichever call failed last. The
// streamed cursor must not pick up the other one's refusal when it reaches its end.
TEST(MySqlCursorTest, AStreamedResultKeepsItsOwnErrorWhenAnotherCursorIsRefused) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    QString query = QStringLiteral("SELECT seq FROM seq_1_to_3"), other = QStringLiteral("SELECT 1");
    // MariaDB's Sequence engine supplies seq_1_to_3 without a stored table, but looks it up in the
    // current database, so one has to be chosen first.
    run(*connection, useTestDatabase(server), 0);
    AMySqlCursor streamed(connection.get(), &query, 0);
    streamed.SetDirectAccess(1);
    QString value;
    streamed.describeSelect(connection.get(), &value);
    ASSERT_EQ(streamed.execute(), 0);
    // One of three rows is read, so the result is still open on the session when the second cursor
    // is made.
    ASSERT_EQ(streamed.fetch(), 0);
    // The session cannot run a statement while a result streams: that is the second cursor's error.
    AMySqlCursor refused(connection.get(), &other, 0);
    EXPECT_EQ(*refused.GetErrorCode(), QStringLiteral("2014"));
    refused.close();
    // The row fetched above already counts as the first.
    int rows = 1;
    while (streamed.fetch() == 0)
        ++rows;
    EXPECT_EQ(rows, 3);
    // The buffer still holds the last row: the fetch that found the end did not overwrite it.
    EXPECT_EQ(value, QStringLiteral("3"));
    EXPECT_EQ(*streamed.GetErrorCode(), QStringLiteral("0"));
    EXPECT_TRUE(streamed.GetErrorText()->isEmpty()) << qPrintable(*streamed.GetErrorText());
    streamed.close();
    EXPECT_EQ(run(*connection, other, 1).rows, Rows({{"1"}}));
}

// Two ways to abandon a result: closing after one row with the others unread, and destroying a
// cursor that was neither executed nor closed. The statement after them fails if either leaves
// rows waiting on the session.
TEST(MySqlCursorTest, AStreamedResultLeftUnreadDoesNotBlockTheSession) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    run(*connection, useTestDatabase(server), 0);
    {
        QString query = QStringLiteral("SELECT id FROM kernel_types");
        AMySqlCursor cursor(connection.get(), &query, 0);
        cursor.SetDirectAccess(1);
        QString id;
        cursor.describeSelect(connection.get(), &id);
        ASSERT_EQ(cursor.execute(), 0);
        ASSERT_EQ(cursor.fetch(), 0);
        EXPECT_EQ(cursor.close(), 1);
    }
    {
        // Nothing but the destructor releases this one, at the end of the block.
        QString query = QStringLiteral("SELECT id FROM kernel_types");
        AMySqlCursor neverExecuted(connection.get(), &query, 0);
    }
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 2"), 1).rows, Rows({{"2"}}));
}

// Table and column names with spaces, quotes, # and a backtick-quoted apostrophe come through
// unchanged. Index 1 is the second column, "it's".
TEST(MySqlCursorTest, FieldInfoNamesTheColumnsFromZero) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    run(*connection, useTestDatabase(server), 0);
    QString query = QStringLiteral("SELECT `a b#`, `it's` FROM `odd \"name\" #1` ORDER BY 1");
    AMySqlCursor cursor(connection.get(), &query, 0);
    // The columns are known before execute is called, and asking for them does not disturb the run
    // of the same cursor at the end.
    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    QString name;
    int type = -1;
    cursor.getFieldInfo(1, &name, &type);
    EXPECT_EQ(name, QStringLiteral("it's"));
    EXPECT_EQ(type, int(MYSQL_TYPE_VAR_STRING));
    EXPECT_EQ(runCursor(cursor, connection.get(), 2).rows, Rows({{"1", "one"}, {"2", "(null)"}}));
}

// Each name holds characters that would end or split an unquoted statement. The victim database
// must outlive creating and dropping all of them.
TEST(MySqlConnectionTest, DatabaseNamesAreQuotedSoTheyNameExactlyOneDatabase) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    const QString victim = QStringLiteral("korvane_tmp_victim");
    // Removes what an interrupted earlier run may have left. Usually there is nothing to drop, so
    // the result is not checked.
    connection->DropDatabase(victim);
    ASSERT_TRUE(connection->CreateDatabase(victim));
    EXPECT_FALSE(connection->CreateDatabase(victim));
    // Unquoted, # would start a comment and shorten the first name to the victim's, the backtick
    // would end the quoting early, and the third would add a second statement that drops the
    // victim.
    const QString names[] = {QStringLiteral("korvane_tmp_victim #x"), QStringLiteral("korvane_tmp_a`b"),
                             QStringLiteral("korvane_tmp_victim; DROP DATABASE korvane_tmp_victim")};
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        connection->DropDatabase(name);
        EXPECT_TRUE(connection->CreateDatabase(name));
        // The C++ literal's double backslash sends \_ to the server, where LIKE takes it as a
        // plain underscore instead of any one character.
        QString like = QStringLiteral("SHOW DATABASES LIKE 'korvane\\_tmp%'");
        const CursorRun listed = run(*connection, like, 1);
        EXPECT_TRUE(listed.rows.contains(QStringList{name}));
        EXPECT_TRUE(connection->DropDatabase(name));
        EXPECT_TRUE(run(*connection, like, 1).rows.contains(QStringList{victim}));
    }
    // An empty name is refused by both calls.
    EXPECT_FALSE(connection->CreateDatabase(QString()));
    EXPECT_FALSE(connection->DropDatabase(QString()));
    EXPECT_TRUE(connection->DropDatabase(victim));
}

// The first cursor is closed before the second runs, and its error must still be readable. The
// last check compares the pointers, not the texts: each cursor has a string of its own.
TEST(MySqlCursorTest, EachCursorKeepsItsOwnError) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    run(*connection, useTestDatabase(server), 0);
    QString bad = QStringLiteral("SELECT * FROM no_such_table"), good = QStringLiteral("SELECT 1");
    AMySqlCursor failing(connection.get(), &bad, 0);
    failing.close();
    AMySqlCursor working(connection.get(), &good, 0);
    EXPECT_EQ(*failing.GetErrorCode(), QStringLiteral("1146"));
    EXPECT_EQ(*working.GetErrorCode(), QStringLiteral("0"));
    EXPECT_NE(failing.GetErrorText(), working.GetErrorText());
}

// The table uses InnoDB because a rollback needs an engine with transactions, and autocommit is
// off so that the inserts stay pending. Row 1 is rolled back and row 2 stays. A session sees its
// own uncommitted rows, so Commit is judged by its return value.
TEST(MySqlConnectionTest, CommitAndRollbackRunOnTheSession) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    run(*connection, useTestDatabase(server), 0);
    run(*connection, QStringLiteral("CREATE TEMPORARY TABLE work (n INT) ENGINE=InnoDB"), 0);
    run(*connection, QStringLiteral("SET autocommit = 0"), 0);
    run(*connection, QStringLiteral("INSERT INTO work VALUES (1)"), 0);
    EXPECT_TRUE(connection->Rollback());
    run(*connection, QStringLiteral("INSERT INTO work VALUES (2)"), 0);
    EXPECT_TRUE(connection->Commit());
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT n FROM work"), 1).rows, Rows({{"2"}}));
}

// The cursor's constructor blocks this thread while the server sleeps, so the cancel has to come
// from a thread started beforehand.
TEST(MySqlCursorTest, CancelStopsARunningStatementPromptly) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = connectTo(server);
    QElapsedTimer timer;
    timer.start();
    std::thread canceller([&connection] {
        // Gives the statement time to get to the server, so that there is something to cancel.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(connection->CancelQuery());
    });
    QString sleep = QStringLiteral("SELECT SLEEP(30)");
    AMySqlCursor cursor(connection.get(), &sleep, 0);
    canceller.join();
    // Ten seconds is far below the 30 the statement would sleep, so a pass means that it was cut
    // short.
    EXPECT_LT(timer.elapsed(), 10000);
    // MariaDB ends the interrupted statement with "Query execution was interrupted".
    EXPECT_EQ(cursor.execute(), 1);
    EXPECT_EQ(*cursor.GetErrorCode(), QStringLiteral("1317"));
    cursor.close();
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 3"), 1).rows, Rows({{"3"}}));
}

TEST(MySqlCursorTest, ABreakThatReachesTheServerLateDoesNotStopTheNextStatement) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    // The statement the break was meant for has ended; the kill's own login is still on its way
    // when the next statement goes out.
    CuttableProxy relay(server.host, server.port.toInt());
    auto connection = connectThrough(relay, server);
    // Held only now, after the login has passed through; from here on the kill's login waits in
    // the relay.
    relay.Hold(true);
    connection->BreakStatement();
    CursorRun next;
    // SLEEP returns 0 when it ran its full time and 1 when it was interrupted, so the row 0, 7
    // shows that the late kill missed this statement. The result is read after the join, when the
    // thread no longer writes it.
    std::thread sender([&] { next = run(*connection, QStringLiteral("SELECT SLEEP(1), 7"), 2); });
    // Time for the statement to reach the relay ahead of the kill, had it been sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    relay.Hold(false);
    sender.join();
    EXPECT_EQ(next.executeResult, 0);
    EXPECT_EQ(next.rows, Rows({{"0", "7"}}));
}

// The program may end while a kill is still logging in (a window closed as the program quits):
// the process waits for it, so that the kill reaches the server instead of working on the client
// library's state as that goes. The relay keeps the kill's login until the program has begun to
// end.
TEST(MySqlConnectionTest, AProgramThatEndsWhileAKillIsOnItsWayEndsOnceTheKillHasLanded) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    CuttableProxy relay(server.host, server.port.toInt());
    auto connection = connectThrough(relay, server);
    // Goes to the server directly, so it can still look at the process list whatever the relay
    // holds.
    auto watcher = connectTo(server);
    // The thread id picks out the one session that will be killed, and the INFO pattern asks that
    // it is already inside the sleep.
    const QString sleepRuns = QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                             "WHERE ID = %1 AND INFO LIKE 'SELECT SLEEP%'")
                                  .arg(mysql_thread_id(connection->GetMySqlConnection()));
    QElapsedTimer timer;
    timer.start();
    CursorRun held;
    std::thread sender([&] { held = run(*connection, QStringLiteral("SELECT SLEEP(30)"), 1); });
    // The kill may not be sent before the server runs the statement, or it would have nothing to
    // stop. The wait gives up after 20 seconds.
    while (run(*watcher, sleepRuns, 1).rows != Rows({{"1"}}) && timer.elapsed() < 20000)
        std::this_thread::yield();
    // Set once the connection's own login and statement are through. The next login to carry the
    // user name is the kill's, and that starts the hold.
    relay.HoldWhenClientSends(server.user.toUtf8());
    // Runs in the parent process, because the child is busy ending: it waits until the relay has
    // the kill's bytes and then lets them go.
    std::thread letGo([&] {
        while (!relay.KeepsClientBytes() && timer.elapsed() < 20000)
            std::this_thread::yield();
        relay.Hold(false);
    });
    // The fast style forks without starting the test program again, so the child has this very
    // connection in memory and its kill aims at the session where the parent's statement is
    // asleep.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The program: the kill sent, and the process ended at once.
    EXPECT_EXIT(
        {
            connection->BreakStatement();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    letGo.join();
    sender.join();
    EXPECT_EQ(held.executeResult, 1) << "the statement was stopped at the server";
    // Less than the 30 seconds of the sleep, so the statement did not simply run out.
    EXPECT_LT(timer.elapsed(), 25000);
}

// Takes the paths that handle the password: a refused login, a good one, a failing statement and a
// cancel. The capture is made first so that it covers both logins.
TEST(MySqlConnectionTest, NoPasswordReachesTheTrace) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    TraceCapture trace;
    AMySqlConnection failing;
    QString host = server.host, user = server.user, wrong = QStringLiteral("Wr0ngSecret"), port = server.port;
    failing.connect(&host, &user, &wrong, &port);
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("SELEC broken"), 1);
    connection->CancelQuery();
    const QString log = trace.text();
    EXPECT_FALSE(log.contains(server.password));
    EXPECT_FALSE(log.contains(QLatin1String("Wr0ngSecret")));
}

} // namespace
