/*
 * Checks ODBC connections and cursors against a live data source: return codes, fetched rows,
 * error texts, cancelling and tracing. Each test asks for the "odbc" server settings first, then
 * connects and either passes a statement to run or drives an AVelocisCursor itself. Scratch tables
 * are TEMP tables, which belong to the connection that made them, so the statements of one test
 * must share it. connect, disconnect, execute and fetch give 0 for success, while close gives 1
 * when it had something to close.
 */
#include "Kernel/CursorRun.h"
#include "Kernel/TraceCapture.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Kernel/Velocis/AVelocisCursor.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <QElapsedTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using Rows = QList<QStringList>;

// ASSERT_EQ cannot be used in a function that returns a value, so a failed connect is only
// recorded here and the caller still gets the connection object.
std::unique_ptr<AVelocisConnection> connectTo(const ServerSettings& server) {
    TestServers::useOdbcFiles(server);
    auto connection = std::make_unique<AVelocisConnection>();
    QString user = server.user, password = server.password, dsn = server.dsn;
    EXPECT_EQ(connection->connect(&user, &password, &dsn), 0);
    return connection;
}

// columns is the number of result columns to read, 0 for a statement that returns no rows. show 0
// keeps errors out of message boxes, 1 lets them appear.
CursorRun run(AVelocisConnection& connection, const QString& statement, int columns, int show = 0) {
    return runStatement<AVelocisCursor>(&connection, statement, columns, show);
}

TEST(VelocisConnectionTest, ConnectsOnceToTheNamedDataSource) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    EXPECT_EQ(*connection->GetMainDatabase(), server.dsn);
    EXPECT_EQ(*connection->GetDatabase(), server.dsn);
    EXPECT_EQ(*connection->GetUser(), server.user);
    // User and password are left empty, so GetUser below would change if the refused second
    // connect took over its arguments.
    QString user, password, dsn = server.dsn;
    EXPECT_EQ(connection->connect(&user, &password, &dsn), 1);
    EXPECT_EQ(*connection->GetUser(), server.user);
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(connection->disconnect(), 1);
}

TEST(VelocisConnectionTest, AnUnknownDataSourceFailsAndAnEmptyServerStaysEmpty) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    TestServers::useOdbcFiles(server);
    AVelocisConnection connection;
    QString user = server.user, password = server.password, missing = QStringLiteral("no_such_dsn");
    EXPECT_EQ(connection.connect(&user, &password, &missing), 1);
    QString empty;
    EXPECT_EQ(connection.connect(&user, &password, &empty), 1);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(connection.GetDatabase()->isEmpty());
}

TEST(VelocisCursorTest, ATwoColumnQueryFetchesItsRowsThenOneHundred) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    const CursorRun result =
        run(*connection, QStringLiteral("SELECT id, label FROM kernel_types ORDER BY id"), 2);
    EXPECT_EQ(result.executeResult, 0);
    EXPECT_EQ(result.rows, Rows({{"1", "ab"}, {"2", "NULL"}, {"3", QStringLiteral("Grüße")}}));
    // 100 is ODBC's SQL_NO_DATA: the fetch after the third row reports the end, not an error.
    EXPECT_EQ(result.lastFetch, 100);
}

TEST(VelocisCursorTest, NullIsNeverThePreviousRowsValueAndLongValuesComeWhole) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    // The long value is fetched before the NULL, so text left over from row 1 would show up in row
    // 2. A NULL is delivered as the text NULL.
    const QString big(10240, QLatin1Char('z'));
    run(*connection, QStringLiteral("CREATE TEMP TABLE nulls (n INTEGER, t TEXT)"), 0);
    run(*connection, QStringLiteral("INSERT INTO nulls VALUES (1, '%1')").arg(big), 0);
    run(*connection, QStringLiteral("INSERT INTO nulls VALUES (2, NULL)"), 0);
    const CursorRun result = run(*connection, QStringLiteral("SELECT t FROM nulls ORDER BY n"), 1);
    ASSERT_EQ(result.rows.size(), 2);
    EXPECT_EQ(result.rows[0][0].size(), big.size());
    EXPECT_TRUE(result.rows[0][0] == big);
    EXPECT_EQ(result.rows[1][0], QStringLiteral("NULL"));
}

TEST(VelocisCursorTest, ValuesAreReadAsStoredWhateverTheirFirstCharacter) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    // 65279 is U+FEFF, the byte order mark, and 65534 is U+FFFE, its byte-swapped form; a decoder
    // that takes them for marks would drop them or swap what follows. They stand at the start and
    // near multiples of 4096, where a value read in pieces could begin a new piece: after 4095
    // letters they fall on indexes 4095 and 4096.
    const QString block(4096, QLatin1Char('a'));
    const struct {
        const char* statement;
        QString value;
    } cases[] = {
        {"SELECT char(65279) || 'bom-first'", QStringLiteral(u"\uFEFFbom-first")},
        {"SELECT char(65279)", QStringLiteral(u"\uFEFF")},
        {"SELECT char(65534) || 'fffe-first'", QStringLiteral(u"\uFFFEfffe-first")},
        {"SELECT printf('%.*c', 4095, 'a') || char(65279, 65534) || 'tail'",
         block.left(4095) + QStringLiteral(u"\uFEFF\uFFFEtail")},
        {"SELECT printf('%.*c', 4096, 'a') || char(65534) || 'tail'", block + QStringLiteral(u"\uFFFEtail")},
        {"SELECT printf('%.*c', 8192, 'a') || char(65279) || 'tail'",
         block + block + QStringLiteral(u"\uFEFFtail")},
    };
    for (const auto& c : cases) {
        const CursorRun result = run(*connection, QString::fromUtf8(c.statement), 1);
        ASSERT_EQ(result.rows.size(), 1) << c.statement;
        EXPECT_TRUE(result.rows[0][0] == c.value) << c.statement << " read " << result.rows[0][0].size();
    }
}

TEST(VelocisCursorTest, LongValuesAndLongNamesComeWholeRowAfterRow) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    const QString name = QStringLiteral("c") + QString(299, QLatin1Char('n'));
    QString query =
        QStringLiteral("SELECT t AS \"%1\" FROM (SELECT 1 AS k, printf('%.*c', 100000, 'x') AS t "
                       "UNION ALL SELECT 2, 'short' UNION ALL SELECT 3, printf('%.*c', 300000, 'y')) "
                       "ORDER BY k")
            .arg(name);
    // The cursor is described before it runs, and runCursor then uses the same one. The rows hold
    // 100000, 5 and 300000 characters, so a length kept from the previous row would give a wrong
    // value.
    AVelocisCursor cursor(connection.get(), &query, 0);
    ASSERT_EQ(cursor.countFields(connection.get()), 1);
    QString described;
    cursor.getFieldInfo(0, &described, nullptr);
    EXPECT_EQ(described, name);
    const CursorRun result = runCursor(cursor, connection.get(), 1);
    ASSERT_EQ(result.rows.size(), 3);
    EXPECT_TRUE(result.rows[0][0] == QString(100000, QLatin1Char('x')));
    EXPECT_EQ(result.rows[1][0], QStringLiteral("short"));
    EXPECT_TRUE(result.rows[2][0] == QString(300000, QLatin1Char('y')));
}

TEST(VelocisCursorTest, ACursorGivenANewStatementLetsGoOfItsOpenResult) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    AVelocisCursor cursor;
    QString first = QStringLiteral("SELECT id FROM kernel_types ORDER BY id"),
            second = QStringLiteral("SELECT label FROM kernel_types WHERE id = 3"), value;
    cursor.Instantiate(connection.get(), &first, 1);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(), 0);
    // Just one row is read, so the first result is still open when the second statement arrives.
    // describeSelect tied value to the column, which is why fetch fills it.
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, QStringLiteral("1"));
    cursor.Instantiate(connection.get(), &second, 1);
    EXPECT_EQ(runCursor(cursor, connection.get(), 1).rows, Rows({{QStringLiteral("Grüße")}}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join('\n'));
}

TEST(VelocisCursorTest, AFailureWithoutANativeCodeStillReportsItsState) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    QString query = QStringLiteral("SELECT 1");
    AVelocisCursor cursor(connection.get(), &query, 1);
    // Fetching before the statement ran is refused by the driver manager, which gives no native code.
    EXPECT_NE(cursor.fetch(), 0);
    // The native code is 0 although the fetch failed, so the failure has to be told by the
    // SQLSTATE, HY010, and not by this number.
    EXPECT_EQ(cursor.get_error_code(), 0);
    EXPECT_EQ(*cursor.GetErrorCode(), QStringLiteral("HY010"));
    EXPECT_TRUE(cursor.GetErrorText()->contains(QLatin1String("Function sequence error")))
        << qPrintable(*cursor.GetErrorText());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith(QLatin1String("ERROR(HY010, 0):")))
        << qPrintable(boxes.texts().first());
}

TEST(VelocisCursorTest, AnUpdateHasNoColumnsAndRunsOnce) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("CREATE TEMP TABLE counter (n INTEGER)"), 0);
    run(*connection, QStringLiteral("INSERT INTO counter VALUES (0)"), 0);
    QString update = QStringLiteral("UPDATE counter SET n = n + 1");
    AVelocisCursor cursor(connection.get(), &update, 0);
    EXPECT_EQ(cursor.execute(), 0);
    // The second execute also returns 0 but does not run the statement again: the counter starts
    // at 0 and reads 1 at the end, not 2.
    EXPECT_EQ(cursor.execute(), 0);
    EXPECT_EQ(cursor.countFields(connection.get()), 0);
    // 1 for closing the executed statement, 0 when there is nothing left to close.
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT n FROM counter"), 1).rows, Rows({{"1"}}));
}

TEST(VelocisCursorTest, NamesWithQuotesBlanksAndHashAreQueriedAndDescribed) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    // Inside a quoted SQL name a doubled quote stands for one, so the table is odd "name" #1. The
    // lone apostrophe in the second column's name must not be taken for the start of a string.
    QString query = QStringLiteral("SELECT \"a b#\", \"it's\" FROM \"odd \"\"name\"\" #1\"");
    AVelocisCursor cursor(connection.get(), &query, 0);
    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    QString name;
    // Starts at -1 so that the expected 0 can come only from getFieldInfo. Field numbers count
    // from 0, so 1 is the second column.
    int type = -1;
    cursor.getFieldInfo(1, &name, &type);
    EXPECT_EQ(name, QStringLiteral("it's"));
    EXPECT_EQ(type, 0);
    QString placeholder;
    EXPECT_EQ(cursor.bindPlaceHolder(connection.get(), &placeholder), 1);
    EXPECT_EQ(runCursor(cursor, connection.get(), 2).rows, Rows({{"1", "one"}}));
}

TEST(VelocisCursorTest, AFailingStatementWithShowOffShowsNothingAndKeepsTheMessage) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    QString bad = QStringLiteral("SELECT * FROM no_such_table");
    // With show 0 the failure is kept in the cursor, readable through GetErrorText and
    // GetErrorCode; the same statement with show 1 also opens one box.
    AVelocisCursor quiet(connection.get(), &bad, 0);
    EXPECT_EQ(quiet.execute(), 1);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(quiet.GetErrorText()->contains(QLatin1String("no_such_table")))
        << qPrintable(*quiet.GetErrorText());
    EXPECT_NE(*quiet.GetErrorCode(), QStringLiteral("0"));
    AVelocisCursor shown(connection.get(), &bad, 1);
    EXPECT_EQ(shown.execute(), 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith(QLatin1String("ERROR(")))
        << qPrintable(boxes.texts().first());
    EXPECT_TRUE(boxes.texts().first().contains(QLatin1String("threadid=")));
}

TEST(VelocisCursorTest, CancelStopsALongQueryPromptly) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    auto connection = connectTo(server);
    // The recursion has no end condition, so cancelling is what ends the count.
    QString query = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                   "SELECT count(*) FROM n");
    AVelocisCursor cursor(connection.get(), &query, 0);
    QElapsedTimer timer;
    timer.start();
    // runCursor blocks this thread, so the cancel must come from another. That thread holds a
    // reference to cursor and must be joined before cursor goes; an ASSERT between the two could
    // leave the test early and destroy a joinable thread, which ends the program.
    std::thread canceller([&cursor] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cursor.cancelQuery();
    });
    const CursorRun result = runCursor(cursor, connection.get(), 1);
    canceller.join();
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(result.rows.isEmpty());
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 4"), 1).rows, Rows({{"4"}}));
}

TEST(VelocisConnectionTest, NoPasswordReachesTheTrace) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    // Declared before the connection, so the login falls within the capture and, as locals are
    // destroyed in reverse order, the log outlives the connection.
    TraceCapture trace;
    MessageRecorder boxes;
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("SELEC broken"), 1, 1);
    EXPECT_FALSE(trace.text().contains(server.password));
    for (const QString& text : boxes.texts())
        EXPECT_FALSE(text.contains(server.password));
}

} // namespace
