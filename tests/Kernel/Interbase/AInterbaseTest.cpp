/*
 * Exercises the Interbase connection and cursor against a live Firebird server, comparing the text
 * that comes back with literal expectations. Most statements go through run, which builds a
 * cursor, describes one buffer per column, executes, fetches and closes; tests that look between
 * those steps build the cursor by hand and keep the same order. Cursors on one connection share
 * its transaction, so a change has to be committed before a second attachment sees it. The
 * kernel_types table must hold its three rows beforehand, and tests that alter server data put it
 * back at their end.
 */
#include "Kernel/CursorRun.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Kernel/TraceCapture.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <QElapsedTimer>
#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using Rows = QList<QStringList>;

// The connection takes pointers to modifiable strings, hence the local copies of the settings. A
// gtest ASSERT cannot be used in a function that returns a value, so a failed login is only
// recorded here and the caller still receives an object, though one that is not attached.
std::unique_ptr<AInterbaseConnection> connectTo(const ServerSettings& server) {
    auto connection = std::make_unique<AInterbaseConnection>();
    QString user = server.user, password = server.password, database = server.connect;
    EXPECT_EQ(connection->connect(&user, &password, &database, 0), 1) << qPrintable(connection->GetError());
    return connection;
}

// The columns argument must match the statement's result, since one buffer is described for each.
// With 0 nothing is described, which suits DDL and updates; fetch is still called after a
// successful execute. The cursor is gone on return, so a test that needs its error text has to
// build its own.
CursorRun run(AInterbaseConnection& connection, const QString& statement, int columns, int show = 0) {
    return runStatement<AInterbaseCursor>(&connection, statement, columns, show);
}

// The rows of one expression selected from the one-row table.
Rows selected(AInterbaseConnection& connection, const char* expression) {
    // The expression is read as Latin-1, so characters beyond that have to be written as hex
    // literals such as _UTF8 x'F09F9880'. A statement that fails gives an empty list, which then
    // simply differs from the expected rows.
    return run(connection, QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(QLatin1String(expression)), 1)
        .rows;
}

// A transaction is already open right after the attach. Both connect and disconnect answer 1 when
// they did something and 0 when there was nothing to do, so a second connect gives 0 even with
// correct credentials.
TEST(InterbaseConnectionTest, AttachesOnceAndKeepsItsValues) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    EXPECT_EQ(*connection->GetMainUser(), server.user);
    EXPECT_EQ(*connection->GetConnect(), server.connect);
    EXPECT_TRUE(connection->GetRole()->isEmpty());
    EXPECT_EQ(connection->validTransaction(), 1);
    QString user = server.user, password = server.password, database = server.connect;
    EXPECT_EQ(connection->connect(&user, &password, &database, 0), 0);
    EXPECT_EQ(connection->disconnect(), 1);
    EXPECT_EQ(connection->disconnect(), 0);
}

// The recorder outlives both rounds, so its count is a total: none from show 0 plus one from show
// 1. The message has to be readable from GetError in either round.
TEST(InterbaseConnectionTest, AFailedAttachShowsNothingWithShowOffAndKeepsTheMessage) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    MessageRecorder boxes;
    for (int show : {0, 1}) {
        AInterbaseConnection connection;
        QString user = server.user, password = QStringLiteral("wrong"), database = server.connect;
        EXPECT_EQ(connection.connect(&user, &password, &database, show), 0);
        EXPECT_TRUE(connection.GetError().contains(QLatin1String("password")));
    }
    EXPECT_EQ(boxes.count(), 1);
}

// Uses the connect overload with a role as its fourth argument. The query can only give a row if
// that login path also opened a transaction; the row's content is left unchecked, as the role
// itself is compared through GetRole.
TEST(InterbaseConnectionTest, ALoginWithARoleStartsAnAutoCommitTransaction) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    AInterbaseConnection connection;
    QString user = server.user, password = server.password, database = server.connect,
            role = QStringLiteral("RDB$ADMIN");
    ASSERT_EQ(connection.connect(&user, &password, &database, &role, 0), 1)
        << qPrintable(connection.GetError());
    EXPECT_EQ(*connection.GetRole(), role);
    EXPECT_EQ(run(connection, QStringLiteral("SELECT CURRENT_ROLE FROM RDB$DATABASE"), 1).rows.size(), 1);
}

TEST(InterbaseCursorTest, ValuesArriveAsTextByTheirType) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    const CursorRun result =
        run(*connection,
            QStringLiteral("SELECT id, amount, small, code, label, on_day, at_time, at_stamp, notes, "
                           "big, ratio FROM kernel_types ORDER BY id"),
            11);
    ASSERT_EQ(result.executeResult, 0);
    ASSERT_EQ(result.rows.size(), 3);
    // The code column is blank-padded to ten characters, so "ab" arrives with eight blanks behind
    // it. Times carry four fraction digits even when fewer are set: half a second reads .5000. A
    // blob is represented by a marker instead of its content.
    EXPECT_EQ(result.rows[0],
              QStringList({"1", "12.34", "7", "ab        ", "ab", "2024-02-29", "13:05:09.1234",
                           "2024-02-29 13:05:09.5000", "(Blob)", "NULL", "0.5"}));
    // NULL arrives as the word NULL, while the empty label of the third row stays an empty string.
    // The big column of this row is NULL only because ALongValueComesBackWhole resets it after its
    // update.
    EXPECT_EQ(result.rows[1], QStringList({"2", "-0.05", "-7", "NULL", QStringLiteral("Grüße"), "NULL",
                                           "NULL", "NULL", "NULL", "NULL", "NULL"}));
    EXPECT_EQ(result.rows[2],
              QStringList({"3", "-12.34", "0", "x         ", "", "1999-12-31", "00:00:00.0000",
                           "1999-12-31 23:59:59.0000", "(Blob)", "short", "-2.25"}));
}

TEST(InterbaseCursorTest, ScaledNumbersKeepTheirSignAndDigits) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    // The server keeps a NUMERIC as an integer with a scale: -0.05 is -5 with two decimals. Its
    // whole part is 0 and has no sign, so the minus must come from the stored number. Zeros are
    // filled up to the scale, which turns 0 into 0.00 and -1.5 with four decimals into -1.5000.
    // The BIGINT case lies one above the smallest 64-bit value.
    const struct {
        const char* expression;
        const char* text;
    } cases[] = {
        {"CAST(12.34 AS NUMERIC(9,2))", "12.34"},
        {"CAST(-0.05 AS NUMERIC(9,2))", "-0.05"},
        {"CAST(-12.34 AS NUMERIC(9,2))", "-12.34"},
        {"CAST(0 AS NUMERIC(9,2))", "0.00"},
        {"CAST(-1.5 AS NUMERIC(18,4))", "-1.5000"},
        {"CAST(5 AS SMALLINT)", "5"},
        {"CAST(-9223372036854775807 AS BIGINT)", "-9223372036854775807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selected(*connection, c.expression), Rows({{QString::fromLatin1(c.text)}})) << c.expression;
}

// Years below 1000 must keep four digits. Floating-point values are expected in the shortest form
// that reads back as the same value; a FLOAT of 0.1 has to be written with its own precision,
// because widened to a double it would read 0.10000000149011612.
TEST(InterbaseCursorTest, ValuesReadAsTheServerHasThem) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    // CHAR padding is counted in characters, not in bytes or UTF-16 units: U+1F600 fills one of
    // three places, so two blanks follow, although the character alone takes two QChars. OCTETS
    // columns read as hex with a 0x prefix. A leading EF BB BF is data here and must survive
    // decoding as U+FEFF.
    const struct {
        const char* expression;
        // A QString, unlike the plain char text of the test above, because some expected values
        // lie outside Latin-1.
        QString text;
    } cases[] = {
        {"CAST('2024-02-29 13:05:09.1234' AS TIMESTAMP)", QStringLiteral("2024-02-29 13:05:09.1234")},
        {"CAST('0001-01-01 00:00:00' AS TIMESTAMP)", QStringLiteral("0001-01-01 00:00:00.0000")},
        {"DATE '0001-01-01'", QStringLiteral("0001-01-01")},
        {"DATE '0999-12-31'", QStringLiteral("0999-12-31")},
        {"CAST(123456789.123456789 AS DOUBLE PRECISION)", QStringLiteral("123456789.12345679")},
        {"CAST(1.7976931348623157e308 AS DOUBLE PRECISION)", QStringLiteral("1.7976931348623157e+308")},
        {"CAST(0.1 AS DOUBLE PRECISION)", QStringLiteral("0.1")},
        {"CAST(-2.5e-300 AS DOUBLE PRECISION)", QStringLiteral("-2.5e-300")},
        {"CAST(0.1 AS FLOAT)", QStringLiteral("0.1")},
        {"CAST(_UTF8 x'F09F9880' AS CHAR(3) CHARACTER SET UTF8)", QStringLiteral(u"\U0001F600  ")},
        {"CAST(_UTF8 'ab' AS CHAR(3) CHARACTER SET UTF8)", QStringLiteral("ab ")},
        {"CAST(x'00FF0001' AS CHAR(4) CHARACTER SET OCTETS)", QStringLiteral("0x00FF0001")},
        {"CAST(x'FFFE' AS VARCHAR(4) CHARACTER SET OCTETS)", QStringLiteral("0xFFFE")},
        {"CAST(_UTF8 x'EFBBBF626F6D2D6669727374' AS VARCHAR(20) CHARACTER SET UTF8)",
         QStringLiteral(u"\uFEFFbom-first")},
        {"CAST(_UTF8 x'EFBBBF' AS CHAR(2) CHARACTER SET UTF8)", QStringLiteral(u"\uFEFF ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selected(*connection, c.expression), Rows({{c.text}})) << c.expression;
}

// A quoted alias keeps its case and blanks, while an unquoted one is folded to upper case, so
// double_amount becomes DOUBLE_AMOUNT. A plain column gives its own name, and for the unnamed
// product the server supplies MULTIPLY.
TEST(InterbaseCursorTest, ColumnsAreNamedByTheirAliases) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    QString query = QStringLiteral("SELECT id AS \"Employee number\", code || ' ' || label AS FULL_NAME_2, "
                                   "amount * 2 AS double_amount, id, amount * 3 FROM kernel_types");
    AInterbaseCursor cursor(connection.get(), &query, 0);
    // Fields can be counted and described once the cursor is constructed, before any execute. The
    // ASSERT keeps the loop below within the existing columns, which are numbered from 0.
    ASSERT_EQ(cursor.countFields(connection.get()), 5);
    QStringList names;
    for (int column = 0; column < 5; ++column) {
        QString name;
        int type = 0;
        cursor.getFieldInfo(column, &name, &type);
        names.append(name);
    }
    EXPECT_EQ(names, QStringList({"Employee number", "FULL_NAME_2", "DOUBLE_AMOUNT", "ID", "MULTIPLY"}));
}

// The inner query numbers three rows. For r = 1 the expression is 1 / -1 = -1, and for r = 2 it
// divides by zero, so exactly one row arrives before the failure.
TEST(InterbaseCursorTest, AnErrorAfterTheFirstRowIsTheServersOwn) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    QString query =
        QStringLiteral("SELECT 1 / (r - 2) FROM (SELECT FIRST 3 ROW_NUMBER() OVER () AS r FROM RDB$FIELDS)");
    AInterbaseCursor cursor(connection.get(), &query, 0);
    const CursorRun result = runCursor(cursor, connection.get(), 1);
    EXPECT_EQ(result.rows, Rows({{"-1"}}));
    // A failed fetch gives the same 1 as the end of the data. Only the error code tells them
    // apart, and it must still be readable after runCursor has closed the cursor.
    EXPECT_EQ(result.lastFetch, 1);
    EXPECT_EQ(*cursor.GetErrorCode(), QString::number(isc_arith_except));
    EXPECT_TRUE(cursor.GetErrorText()->contains(QLatin1String("Integer divide by zero")))
        << qPrintable(*cursor.GetErrorText());
}

TEST(InterbaseCursorTest, ALongValueComesBackWhole) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    // 5120 two-byte characters: a value of 10 kB in UTF-8.
    const QString value(5120, QChar(0xFC));
    // The value goes in through a placeholder and comes back through a buffer that runCursor
    // prepares with 4096 characters, so the 5120 characters only fit if the fetch enlarges it.
    QString update = QStringLiteral("UPDATE kernel_types SET big = ? WHERE id = 2"), bound = value;
    AInterbaseCursor cursor(connection.get(), &update, 1);
    cursor.bindPlaceHolder(connection.get(), &bound);
    EXPECT_EQ(cursor.execute(), 0);
    cursor.close();
    // Reads through the same connection, whose open transaction already sees the update before it
    // is committed.
    const CursorRun result = run(*connection, QStringLiteral("SELECT big FROM kernel_types WHERE id = 2"), 1);
    connection->CommitTransaction();
    // The reset stands before the ASSERT below, because a failing ASSERT leaves the test at once
    // and the long value would stay in the table for the other tests.
    run(*connection, QStringLiteral("UPDATE kernel_types SET big = NULL WHERE id = 2"), 0);
    connection->CommitTransaction();
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_EQ(result.rows[0][0].size(), value.size());
    // Compared as a bool so that a mismatch does not print thousands of characters.
    EXPECT_TRUE(result.rows[0][0] == value);
}

TEST(InterbaseCursorTest, NamesWithQuotesBlanksAndHashAreQueriedAndDescribed) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    // Without the C++ escapes the table is named odd "name" #1, its inner quotes doubled as SQL
    // demands. The apostrophe in "it's" stands inside a quoted identifier and must not be taken
    // for the start of a string literal, nor may the hash signs disturb the statement.
    QString query =
        QStringLiteral("SELECT \"a b#\", \"it's\" AS alias FROM \"odd \"\"name\"\" #1\" ORDER BY 1");
    AInterbaseCursor cursor(connection.get(), &query, 0);
    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    QString name;
    int type = 0;
    // The second column is asked for first, so describing does not depend on going through the
    // columns in order.
    cursor.getFieldInfo(1, &name, &type);
    EXPECT_EQ(name, QStringLiteral("ALIAS"));
    EXPECT_EQ(type, SQL_VARYING);
    cursor.getFieldInfo(0, &name, &type);
    EXPECT_EQ(name, QStringLiteral("a b#"));
    EXPECT_EQ(runCursor(cursor, connection.get(), 2).rows, Rows({{"1", "one"}, {"2", "NULL"}}));
    // runCursor has closed the cursor by now, and a closed cursor answers INT_MIN instead of a
    // count, so a caller must not use the result as a loop limit or size unchecked.
    EXPECT_EQ(cursor.countFields(connection.get()), INT_MIN);
}

TEST(InterbaseCursorTest, ErrorCodeReadsEndOfDataBeforeTheFirstFetchAndAtTheEnd) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    QString query = QStringLiteral("SELECT id FROM kernel_types WHERE id < 0");
    AInterbaseCursor cursor(connection.get(), &query, 0);
    QString id;
    cursor.describeSelect(connection.get(), &id);
    ASSERT_EQ(cursor.execute(), 0);
    // 100 is the SQLCODE for no more rows. It is already reported after a successful execute, so
    // seeing it does not prove that a fetch has taken place.
    EXPECT_EQ(*cursor.GetErrorCode(), QStringLiteral("100"));
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(*cursor.GetErrorCode(), QStringLiteral("100"));
}

TEST(InterbaseCursorTest, AFailingStatementWithShowOffShowsNothingAndKeepsItsMessages) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    QString bad = QStringLiteral("SELECT nothing FROM no_such_table");
    AInterbaseCursor cursor(connection.get(), &bad, 0);
    // The statement has already been turned down during construction; execute then only answers 1.
    // The status therefore has to be read before the cursor is used further.
    EXPECT_EQ(cursor.GetStatus(), 0);
    EXPECT_EQ(cursor.execute(), 1);
    EXPECT_EQ(boxes.count(), 0);
    const QString text = *cursor.GetErrorText();
    EXPECT_TRUE(text.contains(QLatin1String("\n: "))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("NO_SUCH_TABLE"))) << qPrintable(text);
    // The code must be neither 100 nor 0, otherwise a caller would take the failure for the end of
    // the data or for success.
    EXPECT_NE(*cursor.GetErrorCode(), QStringLiteral("100"));
    EXPECT_NE(*cursor.GetErrorCode(), QStringLiteral("0"));
    // The same statement with show on shows one box.
    AInterbaseCursor shown(connection.get(), &bad, 1);
    // This cursor is never executed, so its box comes from the constructor alone.
    EXPECT_EQ(boxes.count(), 1);
    // Two failed statements must leave the connection able to run the next one.
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 1 FROM RDB$DATABASE"), 1).rows, Rows({{"1"}}));
}

TEST(InterbaseCursorTest, DdlCommitsAtOnceAndTheNextStatementStartsANewTransaction) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("RECREATE TABLE ddl_probe (n INTEGER)"), 0);
    // No transaction is left after the DDL. Constructing the next cursor opens one, before execute
    // is called, as the check after it shows.
    EXPECT_EQ(connection->validTransaction(), 0);
    QString insert = QStringLiteral("INSERT INTO ddl_probe VALUES (1)");
    AInterbaseCursor cursor(connection.get(), &insert, 1);
    EXPECT_EQ(connection->validTransaction(), 1);
    EXPECT_EQ(cursor.execute(), 0);
    cursor.close();
    // A COMMIT statement ends the shared transaction, too.
    EXPECT_EQ(run(*connection, QStringLiteral("COMMIT"), 0).executeResult, 0);
    EXPECT_EQ(connection->validTransaction(), 0);
    // A second attachment sees committed rows only, so finding the row proves that the COMMIT
    // statement reached the server and did more than change the connection's own state.
    auto other = connectTo(server);
    EXPECT_EQ(run(*other, QStringLiteral("SELECT n FROM ddl_probe"), 1).rows, Rows({{"1"}}));
    // Ends the reader's transaction first, since one that has used the table can keep another
    // connection from dropping it.
    other->CommitTransaction();
    run(*connection, QStringLiteral("DROP TABLE ddl_probe"), 0);
}

TEST(InterbaseCursorTest, BoundValuesReachTheirParameters) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("RECREATE TABLE bind_probe (n NUMERIC(9,2), t VARCHAR(20), d DATE)"), 0);
    QString insert = QStringLiteral("INSERT INTO bind_probe VALUES (?, ?, ?)");
    AInterbaseCursor cursor(connection.get(), &insert, 0);
    QString amount = QStringLiteral("12.34"), text = QStringLiteral("it's"),
            day = QStringLiteral("2024-02-29");
    // Placeholders are filled by the order of the calls: n, then t, then d. The values are handed
    // over as text and take the type of their column, and the apostrophe needs no doubling because
    // the text never becomes part of the statement. The three strings stay alive until after
    // execute.
    EXPECT_EQ(cursor.bindPlaceHolder(connection.get(), &amount), 0);
    cursor.bindPlaceHolder(connection.get(), &text);
    cursor.bindPlaceHolder(connection.get(), &day);
    EXPECT_EQ(cursor.execute(), 0) << qPrintable(*cursor.GetErrorText());
    cursor.close();
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT n, t, d FROM bind_probe"), 3).rows,
              Rows({{"12.34", "it's", "2024-02-29"}}));
    connection->CommitTransaction();
    run(*connection, QStringLiteral("DROP TABLE bind_probe"), 0);
}

TEST(InterbaseConnectionTest, ABusyConnectionRefusesWithItsMessage) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    QString query = QStringLiteral("SELECT 1 FROM RDB$DATABASE"), buffer;
    // The cursor is constructed while the connection is still idle, so the refusals below come
    // from describeSelect and execute themselves.
    AInterbaseCursor cursor(connection.get(), &query, 1);
    connection->SetBusy(BusyState::Executing);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffer), 1);
    EXPECT_EQ(cursor.execute(), 1);
    EXPECT_EQ(connection->CheckRunning(), 0);
    const QString busy = QStringLiteral(
        "The Interbase connection is busy. Please stop the running process or open a new connection.");
    // Three calls were refused but only two boxes are expected: CheckRunning answers 0 without
    // adding one.
    EXPECT_EQ(boxes.texts(), QStringList({busy, busy}));
    // Unlike Executing, the Reserved state lets execute pass, and execute itself moves the
    // connection on to Executing. The state stays there after execute has returned, as the cursor
    // is still open.
    connection->SetBusy(BusyState::Reserved);
    EXPECT_EQ(cursor.execute(), 0);
    EXPECT_EQ(connection->GetBusy(), BusyState::Executing);
}

TEST(InterbaseCursorTest, CancelStopsALongQueryPromptly) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    auto connection = connectTo(server);
    // The cross join counts n to the fourth combinations for n rows, 100 million for just 100,
    // which keeps the server working well beyond the half second before the cancel.
    QString query = QStringLiteral("SELECT COUNT(*) FROM RDB$TYPES a, RDB$TYPES b, RDB$TYPES c, RDB$TYPES d");
    AInterbaseCursor cursor(connection.get(), &query, 0);
    QString count;
    cursor.describeSelect(connection.get(), &count);
    QElapsedTimer timer;
    timer.start();
    // cancelQuery has to come from a second thread, because this one is blocked inside execute or
    // fetch at that moment. The thread refers to the cursor, so it must be joined before the
    // cursor goes away.
    std::thread canceller([&cursor] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        cursor.cancelQuery();
    });
    const int executed = cursor.execute();
    // The cancel may strike during execute or during the first fetch. Both are brought to the same
    // 1, so the test does not depend on where the server does the counting.
    const int fetched = executed == 0 ? cursor.fetch() : 1;
    canceller.join();
    EXPECT_EQ(fetched, 1);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(cursor.GetErrorText()->contains(QLatin1String("cancelled")))
        << qPrintable(*cursor.GetErrorText());
    cursor.close();
    // A cancel ends the statement, not the attachment: the next query on the connection must work.
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 2 FROM RDB$DATABASE"), 1).rows, Rows({{"2"}}));
}

TEST(InterbaseConnectionTest, AFailedCommitOfTheSharedTransactionIsReported) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    MessageRecorder boxes; // before the connection, whose detach at the end fails as well
    auto connection = connectTo(server);
    const CursorRun own = run(*connection, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"), 1);
    // Guards the access to the first row further down, where the attachment's number is put into
    // the DELETE.
    ASSERT_EQ(own.rows.size(), 1);
    // The query above leaves its transaction open. Without one there would be nothing for the
    // later commit to fail on.
    ASSERT_EQ(connection->validTransaction(), 1);
    // A second attachment of the same user ends the first one on the server.
    auto other = connectTo(server);
    run(*other,
        QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(own.rows[0][0]), 0);
    other->CommitTransaction();
    // As after the tree's catalog queries, which run with error boxes on.
    connection->SetErrorOutput(1);
    EXPECT_FALSE(connection->CommitTransaction());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().first().caption, QStringLiteral("KorvaneSQL Error"));
}

TEST(InterbaseConnectionTest, NoPasswordReachesTheTrace) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    // Both recorders stand before the first login, so that everything the connections write or
    // show from then on is captured.
    TraceCapture trace;
    MessageRecorder boxes;
    {
        // The inner block destroys the failed connection before the trace is read, so its teardown
        // is covered too. Errors are shown here, which sends the failure through the box as well
        // as through the trace.
        AInterbaseConnection failing;
        QString user = server.user, wrong = QStringLiteral("Wr0ngSecret"), database = server.connect;
        failing.connect(&user, &wrong, &database, 1);
    }
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("SELEC broken"), 1, 1);
    const QString log = trace.text();
    EXPECT_FALSE(log.contains(server.password));
    EXPECT_FALSE(log.contains(QLatin1String("Wr0ngSecret")));
    for (const QString& text : boxes.texts())
        EXPECT_FALSE(text.contains(QLatin1String("Wr0ngSecret")));
}

} // namespace
