#include "Kernel/CursorRun.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "Kernel/TraceCapture.h"
#include "support/ConnectTimeoutSetting.h"
#include "support/MessageRecorder.h"
#include "support/SilentListener.h"
#include "support/TestServers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Rows = QList<QStringList>;

std::unique_ptr<APostgreSQLConnection> connectTo(const ServerSettings& server) {
    auto connection = std::make_unique<APostgreSQLConnection>();
    QString user = server.user, password = server.password, host = server.host, port = server.port,
            database = server.database;
    EXPECT_EQ(connection->connect(&user, &password, &host, &port, &database), 0)
        << qPrintable(connection->GetError());
    return connection;
}

CursorRun run(APostgreSQLConnection& connection, const QString& statement, int columns, int showErrors = 0) {
    return runStatement<APostgreSQLCursor>(&connection, statement, columns, showErrors);
}

TEST(PostgreSQLConnectionTest, ConnectsKeepingItsValuesAndTitles) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    EXPECT_EQ(*connection->GetMainUser(), server.user);
    EXPECT_EQ(*connection->GetMainDatabase(), server.database);
    EXPECT_EQ(*connection->GetPort(), server.port);
    EXPECT_EQ(*connection->GetPassword(), server.password);
    EXPECT_EQ(connection->disconnect(), 1);
}

TEST(PostgreSQLConnectionTest, EmptyUserAndDatabaseTakeTheDefaultsAndShowDefault) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    qputenv("PGUSER", server.user.toUtf8());
    qputenv("PGDATABASE", server.database.toUtf8());
    APostgreSQLConnection connection;
    QString empty, password = server.password, host = server.host, port = server.port;
    const int status = connection.connect(&empty, &password, &host, &port, &empty);
    qunsetenv("PGUSER");
    qunsetenv("PGDATABASE");
    ASSERT_EQ(status, 0) << qPrintable(connection.GetError());
    EXPECT_EQ(*connection.GetMainUser(), QStringLiteral("(default)"));
    EXPECT_EQ(*connection.GetMainDatabase(), QStringLiteral("(default)"));
}

TEST(PostgreSQLConnectionTest, ADatabaseTextThatLooksLikeAConnectionStringStaysADatabaseName) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    // Read as a connection string, this would log in to the real database with no password check
    // of ours; as a name it names no database.
    const QString texts[] = {
        QStringLiteral("dbname=%1 host=%2").arg(server.database, server.host),
        QStringLiteral("postgresql://%1@%2/%3").arg(server.user, server.host, server.database)};
    for (QString database : texts) {
        APostgreSQLConnection connection;
        QString user = server.user, password = server.password, host = server.host, port = server.port;
        EXPECT_EQ(connection.connect(&user, &password, &host, &port, &database), 1) << qPrintable(database);
        EXPECT_TRUE(connection.GetError().contains(database)) << qPrintable(connection.GetError());
        EXPECT_TRUE(connection.GetUser()->isEmpty());
    }
}

TEST(PostgreSQLConnectionTest, AFailedLoginKeepsNoValuesAndShowsTheServerMessage) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    MessageRecorder boxes;
    APostgreSQLConnection connection;
    QString user = server.user, password = QStringLiteral("wrong"), host = server.host, port = server.port,
            database = server.database;
    EXPECT_EQ(connection.connect(&user, &password, &host, &port, &database), 1);
    EXPECT_TRUE(connection.GetUser()->isEmpty());
    connection.display_error();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().contains(QLatin1String("password authentication failed")));
    EXPECT_EQ(boxes.boxes().first().caption, QStringLiteral("KorvaneSQL Error"));
}

TEST(PostgreSQLCursorTest, CursorNamesCountOnAcrossConnections) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto first = connectTo(server);
    auto second = connectTo(server);
    QString query = QStringLiteral("SELECT 1");
    APostgreSQLCursor a(first.get(), &query, 0);
    APostgreSQLCursor b(second.get(), &query, 0);
    const int number = a.cursorName().mid(7).toInt();
    EXPECT_TRUE(a.cursorName().startsWith(QLatin1String("KORVANE")));
    EXPECT_EQ(b.cursorName(), QStringLiteral("KORVANE%1").arg(number + 1));
}

TEST(PostgreSQLCursorTest, ALowerCaseQueryAfterBlanksRunsInATransactionThatCloseCommits) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    QString query = QStringLiteral("   select id, label from kernel_types order by id");
    APostgreSQLCursor cursor(connection.get(), &query, 0);
    EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_INTRANS);
    QString id, label;
    cursor.describeSelect(connection.get(), &id);
    cursor.describeSelect(connection.get(), &label);
    ASSERT_EQ(cursor.execute(), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, QStringLiteral("1"));
    EXPECT_EQ(cursor.close(1), 1);
    EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_IDLE);
}

TEST(PostgreSQLCursorTest, ValuesArriveAsTextAndNullIsEmptyNotThePreviousValue) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    const CursorRun result =
        run(*connection,
            QStringLiteral("SELECT id, amount, code, label, on_day, at_time, at_stamp, notes, big "
                           "FROM kernel_types ORDER BY id"),
            9);
    ASSERT_EQ(result.executeResult, 0);
    EXPECT_EQ(result.lastFetch, 1);
    ASSERT_EQ(result.rows.size(), 3);
    EXPECT_EQ(result.rows[0], QStringList({"1", "12.34", "ab        ", "ab", "2024-02-29", "13:05:09",
                                           "2024-02-29 13:05:09", "first", ""}));
    const QStringList& second = result.rows[1];
    EXPECT_EQ(second.mid(0, 8), QStringList({"2", "-0.05", "", QStringLiteral("Grüße"), "", "", "", ""}));
    EXPECT_EQ(second[8], QString(10240, QLatin1Char('x')));
    EXPECT_EQ(result.rows[2][1], QStringLiteral("-12.34"));
    EXPECT_EQ(result.rows[2][3], QString());
}

TEST(PostgreSQLCursorTest, ValuesAreTheServersOwnUpToTheirFirstCharacter) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    const struct {
        const char* statement;
        QString value;
    } cases[] = {
        {"SELECT E'\\uFEFFbom-first'", QStringLiteral(u"\uFEFFbom-first")},
        {"SELECT E'\\uFEFF'", QStringLiteral(u"\uFEFF")},
        {"SELECT E'\\uFFFEfffe-first'", QStringLiteral(u"\uFFFEfffe-first")},
        {"SELECT E'a\\uFEFFb'", QStringLiteral(u"a\uFEFFb")},
    };
    for (const auto& c : cases) {
        const CursorRun result = run(*connection, QString::fromUtf8(c.statement), 1);
        EXPECT_EQ(result.rows, Rows({{c.value}})) << c.statement;
    }
}

TEST(PostgreSQLCursorTest, AQueryInsideTheUsersTransactionLeavesItToTheUser) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("CREATE TEMP TABLE work (n integer)"), 0);
    const struct {
        const char* end;
        const char* count;
    } cases[] = {{"ROLLBACK", "0"}, {"COMMIT", "1"}};
    for (const auto& c : cases) {
        run(*connection, QStringLiteral("DELETE FROM work"), 0);
        run(*connection, QStringLiteral("BEGIN"), 0);
        run(*connection, QStringLiteral("INSERT INTO work VALUES (1)"), 0);
        EXPECT_EQ(run(*connection, QStringLiteral("SELECT count(*) FROM work"), 1).rows, Rows({{"1"}}));
        EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_INTRANS) << c.end;
        EXPECT_EQ(run(*connection, QString::fromLatin1(c.end), 0).executeResult, 0);
        EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_IDLE);
        EXPECT_EQ(run(*connection, QStringLiteral("SELECT count(*) FROM work"), 1).rows,
                  Rows({{QString::fromLatin1(c.count)}}))
            << c.end;
    }
}

TEST(PostgreSQLCursorTest, CursorsSharingASessionEachDeliverAllTheirRows) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    AConnection* session = connection.get();
    QString many = QStringLiteral("SELECT g, repeat('x', 50) FROM generate_series(1, 3000) g"),
            few = QStringLiteral("SELECT g FROM generate_series(1, 1500) g");
    // Nested: the second cursor runs whole and is closed while the first is halfway.
    {
        APostgreSQLCursor outer(session, &many, 0);
        QString g, x;
        outer.describeSelect(session, &g);
        outer.describeSelect(session, &x);
        ASSERT_EQ(outer.execute(), 0);
        int rows = 0;
        while (rows < 10 && outer.fetch() == 0)
            ++rows;
        QString one = QStringLiteral("SELECT 1");
        APostgreSQLCursor inner(session, &one, 0);
        EXPECT_EQ(runCursor(inner, session, 1).rows, Rows({{"1"}}));
        while (outer.fetch() == 0)
            ++rows;
        EXPECT_EQ(rows, 3000);
        EXPECT_EQ(g, QStringLiteral("3000"));
        EXPECT_EQ(outer.get_error_code(), 0);
        outer.close(1);
    }
    // Interleaved: the first cursor made is closed first.
    {
        APostgreSQLCursor first(session, &many, 0), second(session, &few, 0);
        QString a, x, b;
        first.describeSelect(session, &a);
        first.describeSelect(session, &x);
        second.describeSelect(session, &b);
        ASSERT_EQ(first.execute(), 0);
        ASSERT_EQ(second.execute(), 0);
        int rowsA = 0, rowsB = 0;
        while (rowsA < 1200 && first.fetch() == 0)
            ++rowsA;
        while (rowsB < 1200 && second.fetch() == 0)
            ++rowsB;
        while (first.fetch() == 0)
            ++rowsA;
        first.close(1);
        EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_INTRANS);
        while (second.fetch() == 0)
            ++rowsB;
        EXPECT_EQ(rowsA, 3000);
        EXPECT_EQ(rowsB, 1500);
        EXPECT_EQ(second.get_error_code(), 0);
        second.close(1);
    }
    EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_IDLE);
}

TEST(PostgreSQLCursorTest, ReadingAheadDeliversEveryRowAndTheSessionIsFreeOnceSettledOrClosed) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    AConnection* session = connection.get();
    PGconn* pg = connection->GetPGConnection();
    QString rows = QStringLiteral("SELECT g FROM generate_series(1, 2500) g");
    // Row 1500 divides by zero: the fault is in the block asked ahead.
    QString failing = QStringLiteral("SELECT 1 / (g - 1500) FROM generate_series(1, 3000) g");
    QString value;
    auto start = [&](APostgreSQLCursor& cursor, int firstRows) {
        cursor.describeSelect(session, &value);
        cursor.setReadAhead(true);
        ASSERT_EQ(cursor.execute(), 0);
        for (int i = 0; i < firstRows; ++i)
            ASSERT_EQ(cursor.fetch(), 0) << i;
        // The next block is under way on the session.
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_ACTIVE);
    };
    {
        APostgreSQLCursor cursor(session, &rows, 0);
        start(cursor, 10);
        cursor.settle();
        EXPECT_EQ(run(*connection, QStringLiteral("SELECT 2"), 1).rows, Rows({{"2"}}));
        int fetched = 10;
        while (cursor.fetch() == 0)
            ++fetched;
        EXPECT_EQ(fetched, 2500);
        EXPECT_EQ(value, QStringLiteral("2500"));
        EXPECT_EQ(cursor.get_error_code(), 0);
        cursor.close(1);
    }
    {
        APostgreSQLCursor cursor(session, &failing, 0);
        start(cursor, 1);
        int fetched = 1;
        while (cursor.fetch() == 0)
            ++fetched;
        EXPECT_EQ(fetched, 1000);
        EXPECT_EQ(*cursor.GetErrorCode(), QStringLiteral("22012"));
        cursor.close(1);
    }
    {
        // Every remaining row wanted: larger blocks follow the one asked ahead, each row once
        // and in order, to the end.
        QString many = QStringLiteral("SELECT g FROM generate_series(1, 25000) g");
        APostgreSQLCursor cursor(session, &many, 0);
        start(cursor, 10);
        cursor.fetchToEnd();
        int next = 11;
        while (cursor.fetch() == 0 && value == QString::number(next))
            ++next;
        EXPECT_EQ(next, 25001) << qPrintable(value);
        EXPECT_EQ(cursor.get_error_code(), 0);
        cursor.close(1);
    }
    EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);
    // Closed while the block asked ahead is under way, whether that block comes or fails.
    for (QString* query : {&rows, &failing}) {
        QString name;
        {
            APostgreSQLCursor cursor(session, query, 0);
            name = cursor.cursorName();
            start(cursor, 10);
        }
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE) << qPrintable(*query);
        const QString open =
            QStringLiteral("SELECT count(*) FROM pg_cursors WHERE upper(name) = '%1'").arg(name);
        EXPECT_EQ(run(*connection, open, 1).rows, Rows({{"0"}}));
    }
}

TEST(PostgreSQLCursorTest, ColumnsOfJoinsAndViewsAreCountedWithoutMovingTheCursor) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    // A view over joins, read in no order: its plan cannot scroll backwards.
    QString query = QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                                   "WHERE table_name = 'kernel_types'");
    APostgreSQLCursor cursor(connection.get(), &query, 0);
    QString table, column;
    cursor.describeSelect(connection.get(), &table);
    cursor.describeSelect(connection.get(), &column);
    ASSERT_EQ(cursor.execute(), 0);
    ASSERT_EQ(cursor.countFields(1), 2);
    QString name;
    int type = 0;
    cursor.getFieldInfo(1, &name, &type);
    EXPECT_EQ(name, QStringLiteral("column_name"));
    QStringList columns;
    while (cursor.fetch() == 0)
        columns.append(column);
    EXPECT_EQ(cursor.get_error_code(), 0) << qPrintable(*cursor.GetErrorText());
    columns.sort();
    EXPECT_EQ(columns, QStringList({"amount", "at_stamp", "at_time", "big", "code", "id", "label", "notes",
                                    "on_day"}));
    cursor.close(1);
}

TEST(PostgreSQLCursorTest, AQueryThatFailsWhileFetchingDoesNotBlockTheSession) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    QString failing = QStringLiteral("SELECT 1 / (g - 2) FROM generate_series(1, 3) g"), value;
    APostgreSQLCursor cursor(connection.get(), &failing, 0);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(), 0);
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(*cursor.GetErrorCode(), QStringLiteral("22012"));
    EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_IDLE);
    // The failed cursor is still open: the next statements run all the same.
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 2"), 1).rows, Rows({{"2"}}));
    EXPECT_EQ(run(*connection, QStringLiteral("SHOW client_encoding"), 1).rows, Rows({{"UTF8"}}));
    cursor.close(1);
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 3"), 1).rows, Rows({{"3"}}));
}

TEST(PostgreSQLCursorTest, ErrorTextsQuoteTheStatementAsTheUserWroteIt) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    const struct {
        const char* statement;
        const char* text;
    } cases[] = {
        {"SELECT FROM WHERE",
         "ERROR:  syntax error at or near \"WHERE\"\nLINE 1: SELECT FROM WHERE\n                    ^\n"},
        {"SELECT nothing FROM kernel_types",
         "ERROR:  column \"nothing\" does not exist\nLINE 1: SELECT nothing FROM kernel_types\n"
         "               ^\n"},
    };
    for (const auto& c : cases) {
        QString statement = QString::fromUtf8(c.statement);
        APostgreSQLCursor cursor(connection.get(), &statement, 0);
        EXPECT_EQ(cursor.execute(), 1);
        EXPECT_EQ(*cursor.GetErrorText(), QString::fromUtf8(c.text));
        cursor.close(1);
    }
    EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_IDLE);
}

TEST(PostgreSQLCursorTest, NamesWithQuotesBlanksAndHashAreQueried) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    const CursorRun result = run(*connection,
                                 QStringLiteral("SELECT \"a b#\", \"it's\" FROM \"odd \"\"name\"\" #1\" "
                                                "ORDER BY 1"),
                                 2);
    EXPECT_EQ(result.rows, Rows({{"1", "one"}, {"2", ""}}));
}

TEST(PostgreSQLCursorTest, CountFieldsBeforeFetchKeepsTheFirstRowAndDescribesTheColumns) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    QString query = QStringLiteral("SELECT id, label FROM kernel_types ORDER BY id");
    APostgreSQLCursor cursor(connection.get(), &query, 0);
    QString id, label;
    cursor.describeSelect(connection.get(), &id);
    cursor.describeSelect(connection.get(), &label);
    ASSERT_EQ(cursor.execute(), 0);
    EXPECT_EQ(cursor.countFields(1), 2);
    QString name;
    int type = 0;
    cursor.getFieldInfo(1, &name, &type);
    EXPECT_EQ(name, QStringLiteral("label"));
    EXPECT_EQ(type, 1043); // varchar
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, QStringLiteral("1"));
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, QStringLiteral("2"));
    EXPECT_EQ(cursor.countFields(1), 2);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, QStringLiteral("3"));
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.get_error_code(), 0);
    cursor.close(1);
}

TEST(PostgreSQLCursorTest, StatementsThatReturnRowsWithoutSelectAreResults) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    run(*connection, QStringLiteral("CREATE TEMP TABLE returned (n integer)"), 0);
    const struct {
        const char* statement;
        Rows rows;
    } cases[] = {
        {"WITH t AS (SELECT 2 AS n) SELECT n FROM t", {{"2"}}},
        {"VALUES (3), (4)", {{"3"}, {"4"}}},
        {"SHOW client_encoding", {{"UTF8"}}},
        {"INSERT INTO returned VALUES (5) RETURNING n", {{"5"}}},
        {"/* a comment first */ SELECT 6", {{"6"}}},
    };
    for (const auto& c : cases) {
        const CursorRun result = run(*connection, QString::fromUtf8(c.statement), 1, 1);
        EXPECT_EQ(result.executeResult, 0) << c.statement;
        EXPECT_EQ(result.rows, c.rows) << c.statement;
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join('\n'));
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT count(*) FROM returned"), 1).rows, Rows({{"1"}}));
}

TEST(PostgreSQLCursorTest, ACursorDestroyedMidwayLeavesNoTransactionOrServerCursor) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    QString name;
    {
        QString query = QStringLiteral("SELECT id FROM kernel_types ORDER BY id"), id;
        APostgreSQLCursor cursor(connection.get(), &query, 0);
        name = cursor.cursorName();
        cursor.describeSelect(connection.get(), &id);
        ASSERT_EQ(cursor.execute(), 0);
        ASSERT_EQ(cursor.fetch(), 0);
    }
    EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_IDLE);
    const QString open = QStringLiteral("SELECT count(*) FROM pg_cursors WHERE upper(name) = '%1'").arg(name);
    EXPECT_EQ(run(*connection, open, 1).rows, Rows({{"0"}}));
}

TEST(PostgreSQLCursorTest, AnUpdateRunsUnchangedAndReportsNoColumns) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    QString statement = QStringLiteral("UPDATE kernel_types SET notes = notes WHERE id = 1");
    APostgreSQLCursor cursor(connection.get(), &statement, 1);
    EXPECT_EQ(cursor.execute(), 0);
    EXPECT_EQ(cursor.countFields(1), 0);
    EXPECT_EQ(cursor.fetch(), 1);
    cursor.close(1);
    EXPECT_EQ(PQtransactionStatus(connection->GetPGConnection()), PQTRANS_IDLE);
    EXPECT_EQ(boxes.count(), 0);
}

TEST(PostgreSQLCursorTest, AFailureKeepsItsCodeAndTextPerCursorAndTheSessionGoesOn) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    QString bad = QStringLiteral("SELECT FROM WHERE"),
            missing = QStringLiteral("SELECT * FROM no_such_table");
    APostgreSQLCursor first(connection.get(), &bad, 0);
    EXPECT_EQ(first.execute(), 1);
    first.close(1);
    APostgreSQLCursor second(connection.get(), &missing, 1);
    EXPECT_EQ(second.execute(), 1);
    second.close(1);
    EXPECT_EQ(*first.GetErrorCode(), QStringLiteral("42601"));
    EXPECT_TRUE(first.GetErrorText()->contains(QLatin1String("syntax error")))
        << qPrintable(*first.GetErrorText());
    EXPECT_EQ(*second.GetErrorCode(), QStringLiteral("42P01"));
    EXPECT_TRUE(second.GetErrorText()->contains(QLatin1String("no_such_table")));
    EXPECT_NE(first.get_error_code(), 0);
    // Only the cursor with show-errors 1 showed a box.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().contains(QLatin1String("no_such_table")));
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 7"), 1).rows, Rows({{"7"}}));
}

TEST(PostgreSQLConnectionTest, RollbackUndoesAndCommitKeepsWork) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("CREATE TEMP TABLE work (n integer)"), 0);
    for (const char* end : {"rollback", "commit"}) {
        run(*connection, QStringLiteral("BEGIN"), 0);
        run(*connection, QStringLiteral("INSERT INTO work VALUES (1)"), 0);
        EXPECT_EQ(QByteArray(end) == "commit" ? connection->Commit() : connection->Rollback(), 1);
    }
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT count(*) FROM work"), 1).rows, Rows({{"1"}}));
}

TEST(PostgreSQLConnectionTest, EndingATransactionSaysWhatTheServerDid) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    using Outcome = TransactionResult::Outcome;
    auto connection = connectTo(server);
    auto other = connectTo(server);
    run(*connection, QStringLiteral("DROP TABLE IF EXISTS pg_transaction_end"), 0);
    run(*connection, QStringLiteral("CREATE TABLE pg_transaction_end (n integer)"), 0);
    const auto countSeenByOther = [&] {
        return run(*other, QStringLiteral("SELECT count(*) FROM pg_transaction_end"), 1).rows;
    };

    // An idle session: the server's own warning, and the row sent without BEGIN stays.
    run(*connection, QStringLiteral("INSERT INTO pg_transaction_end VALUES (1)"), 0);
    for (const bool commit : {true, false}) {
        const TransactionResult idle = connection->EndTransaction(commit);
        EXPECT_EQ(idle.outcome, Outcome::NothingOpen);
        EXPECT_TRUE(idle.serverText.contains(QLatin1String("no transaction in progress")))
            << qPrintable(idle.serverText);
    }
    EXPECT_EQ(countSeenByOther(), Rows({{"1"}}));

    // The user's BEGIN: rollback undoes, commit keeps.
    struct {
        bool commit;
        const char* seen;
    } const ends[] = {{false, "1"}, {true, "2"}};
    for (const auto& end : ends) {
        run(*connection, QStringLiteral("BEGIN"), 0);
        run(*connection, QStringLiteral("INSERT INTO pg_transaction_end VALUES (2)"), 0);
        EXPECT_EQ(connection->EndTransaction(end.commit).outcome, Outcome::Ended);
        EXPECT_EQ(countSeenByOther(), Rows({{end.seen}})) << (end.commit ? "commit" : "rollback");
    }

    // A commit of a failed transaction is a rollback on the server.
    run(*connection, QStringLiteral("BEGIN"), 0);
    run(*connection, QStringLiteral("INSERT INTO pg_transaction_end VALUES (3)"), 0);
    run(*connection, QStringLiteral("INSERT INTO no_such_table VALUES (3)"), 0);
    EXPECT_EQ(connection->EndTransaction(true).outcome, Outcome::RolledBack);
    EXPECT_EQ(countSeenByOther(), Rows({{"2"}}));

    // While only a query's own transaction is open, nothing is sent: its rows stay readable.
    QString query = QStringLiteral("SELECT n FROM pg_transaction_end ORDER BY n");
    APostgreSQLCursor cursor(connection.get(), &query, 0);
    ASSERT_EQ(cursor.execute(), 0);
    EXPECT_EQ(connection->EndTransaction(false).outcome, Outcome::NothingOpen);
    QString value(16, u' ');
    cursor.describeSelect(connection.get(), &value);
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, u"1");
    cursor.close(1);
    run(*connection, QStringLiteral("DROP TABLE pg_transaction_end"), 0);
}

TEST(PostgreSQLConnectionTest, ABusyConnectionRefusesWithItsMessage) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    MessageRecorder boxes;
    const QString busy = QStringLiteral(
        "The PostgreSQL connection is busy. Please stop the running process or open a new connection.");
    QString query = QStringLiteral("SELECT 1"), buffer;
    APostgreSQLCursor cursor(connection.get(), &query, 1);
    connection->SetBusy(BusyState::Executing);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffer), 1);
    EXPECT_EQ(cursor.execute(), 1);
    EXPECT_EQ(connection->CheckRunning(), 1);
    EXPECT_EQ(boxes.texts(), QStringList({busy, busy, busy}));
    EXPECT_EQ(boxes.boxes().first().caption, QStringLiteral("KorvaneSQL Information"));
    connection->SetBusy(BusyState::Reserved);
    EXPECT_EQ(cursor.execute(), 0);
    EXPECT_EQ(connection->GetBusy(), BusyState::Executing);
    cursor.close(1);
}

TEST(PostgreSQLCursorTest, CancelStopsARunningStatementPromptly) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto connection = connectTo(server);
    QString query = QStringLiteral("SELECT pg_sleep(30)");
    APostgreSQLCursor cursor(connection.get(), &query, 0);
    QString value;
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(), 0);
    QElapsedTimer timer;
    timer.start();
    std::thread canceller([&cursor] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cursor.cancelQuery();
    });
    EXPECT_EQ(cursor.fetch(), 1);
    canceller.join();
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(*cursor.GetErrorCode(), QStringLiteral("57014"));
    cursor.close(1);
    EXPECT_EQ(run(*connection, QStringLiteral("SELECT 8"), 1).rows, Rows({{"8"}}));
}

TEST(PostgreSQLConnectionTest, NoPasswordReachesTheTrace) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    TraceCapture trace;
    {
        APostgreSQLConnection failing;
        QString user = server.user, wrong = QStringLiteral("Wr0ngSecret"), host = server.host,
                port = server.port, database = server.database;
        failing.connect(&user, &wrong, &host, &port, &database);
        failing.display_error();
    }
    auto connection = connectTo(server);
    run(*connection, QStringLiteral("SELECT broken syntax here"), 1);
    connection->Commit();
    const QString log = trace.text();
    EXPECT_TRUE(
        log.contains(QLatin1String("APostgreSQLCursor::display_error -> DISPLAY_ERROR has been called")));
    EXPECT_TRUE(log.contains(QLatin1String("no error was displayed cause nodisplay=TRUE")));
    EXPECT_FALSE(log.contains(server.password));
    EXPECT_FALSE(log.contains(QLatin1String("Wr0ngSecret")));
}

// A cancel while libpq still starts the connect (it resolves the host name and reads the service
// file there; here it reads a service file the test holds) ends the connect at its first wait
// for the server instead of being lost until the connect timeout.
TEST(PostgreSQLConnectionTest, ACancelWhileLibpqStartsTheConnectEndsIt) {
    const ConnectTimeoutSetting longWait(300);
    SilentListener listener;
    ASSERT_TRUE(listener.isListening());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray serviceFile = QFile::encodeName(folder.filePath(QStringLiteral("pg_service.conf")));
    ASSERT_EQ(::mkfifo(serviceFile.constData(), 0600), 0);
    qputenv("PGSERVICEFILE", serviceFile);
    qputenv("PGSERVICE", "korvanetest");
    APostgreSQLConnection connection;
    std::promise<int> answered;
    std::future<int> status = answered.get_future();
    std::thread connecting([&connection, &listener, &answered] {
        QString user = QStringLiteral("korvane"), password, host = QStringLiteral("127.0.0.1"),
                port = listener.port(), database = QStringLiteral("korvane");
        answered.set_value(connection.connect(&user, &password, &host, &port, &database));
    });
    // The open for writing returns once libpq has opened the file for reading, inside its start.
    const int writer = ::open(serviceFile.constData(), O_WRONLY | O_CLOEXEC);
    EXPECT_GE(writer, 0);
    connection.cancel();
    const QByteArray service("[korvanetest]\n");
    EXPECT_EQ(::write(writer, service.constData(), size_t(service.size())), service.size());
    ::close(writer);
    const bool ended = status.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!ended) {
        // The connect waits for the server now; this cancel reaches it.
        connection.cancel();
    }
    connecting.join();
    qunsetenv("PGSERVICE");
    qunsetenv("PGSERVICEFILE");
    ASSERT_TRUE(ended) << "the cancel was lost: the connect waited for the server";
    EXPECT_EQ(status.get(), APostgreSQLConnection::StatusBad);
    EXPECT_TRUE(connection.GetError().contains(QLatin1String("connection attempt cancelled")))
        << qPrintable(connection.GetError());
}

} // namespace
