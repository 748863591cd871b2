/*
 * Runs the SQL Server connection and cursor against a peer that speaks TDS and logs what it
 * receives. Tests can thus check both directions: the text that fetch puts into the described
 * buffers, and the exact batches that were sent. All cursors of a test work on the one process of
 * the fixture's connection, so each has to clear its results before the next batch can run. Errors
 * are followed through return values, the cursor's last message and the recorded boxes.
 */
#include "MSSQLPeer.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

// The library's type token of a 4-byte integer (its header cannot be included here: it defines
// FAIL, which the test framework needs).
constexpr int TypeInt4 = 56;

// Reads the literals as UTF-8, which names such as Jürgen in the expected rows need.
QStringList row(std::initializer_list<const char*> values) {
    QStringList out;
    for (const char* v : values)
        out << QString::fromUtf8(v);
    return out;
}

// Every test runs against the TDS peer, with a connection logged on and the boxes recorded.
class PeerTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on a
    // connection that is logged on.
    void SetUp() override {
        KORVANE_REQUIRE_SERVER(settings, "mssql");
        peer.emplace(settings);
        connection = peer->connect();
        ASSERT_EQ(connection->IsConnected(), 1);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // connection closes while the peer is still there, and the recorder outlives both. The peer is
    // optional because its settings are only known in SetUp.
    MessageRecorder boxes;
    std::optional<MSSQLPeer> peer;
    std::unique_ptr<AMSSQLConnection> connection;
};

// These add nothing to the fixture; they only sort the tests into two suites.
class AMSSQLConnectionTest : public PeerTest {};
class AMSSQLCursorTest : public PeerTest {};

TEST_F(AMSSQLConnectionTest, ALoginOpensAProcessAndKeepsItsValues) {
    EXPECT_EQ(*connection->GetServer(), peer->server());
    EXPECT_FALSE(connection->GetLibVersion().isEmpty());
    EXPECT_EQ(connection->GetDBType(), 6);
    EXPECT_THAT(peer->logged("application"), ElementsAre("KorvaneSQL"));

    QString server = peer->server(), user, password;
    EXPECT_EQ(connection->connect(&server, &user, &password, 0, 0), 0); // already connected
    EXPECT_EQ(connection->disconnect(), 1);
    EXPECT_EQ(connection->disconnect(), 0);
}

// A refused login still yields an object, so IsConnected is what tells the outcome. The refusal
// must not spoil the peer or the library for the login after it.
TEST_F(AMSSQLConnectionTest, ARefusedLoginShowsOneMessageAndTheProgramGoesOn) {
    auto refused = peer->connect(QStringLiteral("wrong password"));

    EXPECT_EQ(refused->IsConnected(), 0);
    EXPECT_THAT(boxes.texts(), ElementsAre(Strings::load(StringId::MSSQLLoginFailed)));
    EXPECT_EQ(peer->connect()->IsConnected(), 1);
}

TEST_F(AMSSQLCursorTest, ValuesOfEveryKindArriveAsText) {
    QString statement = QStringLiteral("select id, amount, name, born, note from people");
    AMSSQLCursor cursor(connection.get(), &statement, 0, 0);
    // The cursor is given pointers to the elements, so the vector must not grow after
    // describeSelect. The blanks are only a starting size: the comparisons below are exact, so
    // each fetch has to set the length as well as the text.
    std::vector<QString> buffers(5, QString(4096, QLatin1Char(' ')));
    for (QString& buffer : buffers)
        ASSERT_EQ(cursor.describeSelect(connection.get(), &buffer), 0);
    ASSERT_EQ(cursor.execute(), 0);
    EXPECT_EQ(cursor.countFields(), 5);
    QString name;
    int type = 0;
    cursor.getFieldInfo(0, &name, &type);
    EXPECT_EQ(name, QStringLiteral("id"));
    EXPECT_EQ(type, TypeInt4);

    ASSERT_EQ(cursor.fetch(), 0);
    // Decimals keep their scale, as in 12.50, dates come in the library's own long form, and a
    // NULL is spelled out.
    EXPECT_EQ(QStringList(buffers.begin(), buffers.end()),
              row({"1", "12.50", "Anna", "Jan 15 2024 10:30:00:000AM", "NULL"}));
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(QStringList(buffers.begin(), buffers.end()),
              row({"2", "-3.75", "Jürgen", "Dec 31 1999 11:59:00:000PM", "late"}));
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.close(), 1);
}

TEST_F(AMSSQLCursorTest, ABatchOfTwoQueriesDeliversTheFirstOnly) {
    const auto rows = rowsOf(connection.get(),
                             QStringLiteral("select id from first_table; select id from second_table"), 1);
    // Both rows belong to first_table. Nothing of the second query is handed out, though the batch
    // contains it.
    EXPECT_EQ(rows, (std::vector<QStringList>{row({"1"}), row({"2"})}));
}

TEST_F(AMSSQLCursorTest, OneRowModeAsksForOneRow) {
    QString statement = QStringLiteral("select id from first_table; select id from second_table");
    // The last argument turns on one-row mode. It puts SET ROWCOUNT 1 in front of the text and
    // sends everything as a single batch, so the limit already applies to the first query.
    AMSSQLCursor cursor(connection.get(), &statement, 0, 1);
    cursor.execute();
    cursor.close();
    EXPECT_THAT(peer->logged("batch"),
                ElementsAre("SET ROWCOUNT 1 select id from first_table; select id from second_table"));
}

TEST_F(AMSSQLCursorTest, AServerErrorNamesServerAndProcedure) {
    QString statement = QStringLiteral("exec failing_procedure");
    AMSSQLCursor cursor(connection.get(), &statement, 1, 0);

    EXPECT_EQ(cursor.execute(), 1);
    ASSERT_EQ(boxes.count(), 1);
    // The pattern has to match the whole text: number and message first, then the server and the
    // procedure on lines of their own. The cursor keeps the same text for later reading.
    EXPECT_THAT(
        boxes.texts().front().toStdString(),
        MatchesRegex(
            "No: [0-9]+ Something went wrong\\.\nServer : KORVANEPEER\nProcedure : failing_procedure"));
    EXPECT_EQ(*cursor.getLastMessage(), boxes.texts().front());
}

TEST_F(AMSSQLCursorTest, AnErrorAfterRowsIsReportedAndNoEndOfData) {
    const struct {
        const char* statement;
        const char* row;
        const char* message;
    } cases[] = {
        {"select id from first_table; select id from missing_table", "1",
         "Invalid object name 'missing_table'."},
        // The statement itself fails after its first row.
        {"select name from guarded_table", "db_owner", "The SELECT permission was denied on the object"},
    };
    for (const auto& c : cases) {
        // Cleared once per case and not per pass, so the count after the inner loop covers both
        // passes: one box with errors shown, none without.
        boxes.clear();
        for (int showErrors : {1, 0}) {
            QString statement = QString::fromLatin1(c.statement);
            AMSSQLCursor cursor(connection.get(), &statement, showErrors, 0);
            QString buffer(4096, QLatin1Char(' '));
            cursor.describeSelect(connection.get(), &buffer);
            ASSERT_EQ(cursor.execute(), 0) << c.statement;
            ASSERT_EQ(cursor.fetch(), 0);
            EXPECT_EQ(buffer, QString::fromLatin1(c.row));
            // A failure after rows gives the same 1 as the end of the data. The last message is
            // what tells them apart, and it must be there even when no box is shown.
            EXPECT_EQ(cursor.fetch(), 1);
            EXPECT_THAT(cursor.getLastMessage()->toStdString(), testing::HasSubstr(c.message)) << c.statement;
            cursor.close();
        }
        ASSERT_EQ(boxes.count(), 1) << "shown only when asked: " << c.statement;
        EXPECT_THAT(boxes.texts().front().toStdString(), testing::HasSubstr(c.message));
        // The process goes on with the next batch.
        EXPECT_EQ(rowsOf(connection.get(),
                         QStringLiteral("select id from first_table; select id from second_table"), 1),
                  (std::vector<QStringList>{row({"1"}), row({"2"})}));
    }
}

TEST_F(AMSSQLCursorTest, InformationalMessagesAreNoErrors) {
    QString statement = QStringLiteral("print 'hello'");
    AMSSQLCursor cursor(connection.get(), &statement, 1, 0);

    // Output of print reaches the client as a message too, but it must neither fail the batch, nor
    // open a box, nor set an error code.
    EXPECT_EQ(cursor.execute(), 0);
    cursor.display_error();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(*cursor.getErrorCode(), QStringLiteral("0"));
}

TEST_F(AMSSQLCursorTest, AComputeRowIsMarkedAndShowsItsAggregate) {
    QString statement = QStringLiteral("select id, amount from orders compute sum(amount)");
    AMSSQLCursor cursor(connection.get(), &statement, 0, 0);
    QString id(4096, QLatin1Char(' ')), amount(4096, QLatin1Char(' '));
    cursor.describeSelect(connection.get(), &id);
    cursor.describeSelect(connection.get(), &amount);
    ASSERT_EQ(cursor.execute(), 0);

    QList<QStringList> seen;
    // Each fetch overwrites id and amount, so their texts are copied into the list straight away.
    // IsComputeRow speaks of the row just fetched and has to be asked in the same round.
    while (cursor.fetch() == 0)
        seen << QStringList{cursor.IsComputeRow() ? QStringLiteral("compute") : QStringLiteral("row"), id,
                            amount};
    // The aggregate is 10.00 + 5.50 = 15.50 and arrives in the buffer of the column it sums. The
    // id buffer is emptied in that row, so no value from the row before remains.
    EXPECT_EQ(seen, (QList<QStringList>{row({"row", "1", "10.00"}), row({"row", "2", "5.50"}),
                                        row({"compute", "", "15.50"})}));
    EXPECT_EQ(cursor.getComputeResults(), QStringList{QStringLiteral("15.50")});
    QString name;
    int type = 0;
    cursor.getComputeFieldInfo(cursor.GetComputeId(), 1, &name, &type);
    // The result is named after its function, not after the amount column.
    EXPECT_EQ(name, QStringLiteral("SUM"));
    cursor.close();
}

TEST_F(AMSSQLConnectionTest, SetDbQuotesTheName) {
    EXPECT_TRUE(connection->setDb("a]b"));

    // A closing bracket inside a bracketed name is doubled, so a]b goes out as [a]]b]. The query
    // below shows that the server reads it back as the plain name.
    EXPECT_THAT(peer->logged("batch"), ElementsAre("USE [a]]b]"));
    EXPECT_EQ(rowsOf(connection.get(), QStringLiteral("select db_name()"), 1),
              std::vector<QStringList>{row({"a]b"})});
}

TEST_F(AMSSQLConnectionTest, SetDbTellsWhetherTheDatabaseIsCurrent) {
    ASSERT_TRUE(connection->setDb("shop"));
    for (const char* refused : {"gone", "locked"}) {
        QString name = QString::fromLatin1(refused), message;
        // This overload hands the reason back through its second argument instead of opening a
        // box. After a refusal the earlier database must still be the current one, which is asked
        // from the server itself.
        EXPECT_FALSE(connection->setDb(&name, &message)) << refused;
        EXPECT_TRUE(message.contains(QStringLiteral("database"), Qt::CaseInsensitive)) << qPrintable(message);
        EXPECT_EQ(rowsOf(connection.get(), QStringLiteral("select db_name()"), 1),
                  std::vector<QStringList>{row({"shop"})});
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AMSSQLConnectionTest, CommitAndRollbackRunTheirStatements) {
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(connection->Rollback(), 1);
    // The texts are compared exactly, including the blank in front of rollback.
    EXPECT_THAT(peer->logged("batch"), ElementsAre("commit", " rollback"));
}

TEST_F(AMSSQLCursorTest, ACursorDestroyedUnreadLeavesNothingPending) {
    {
        QString statement = QStringLiteral("select id, amount, name, born, note from people");
        AMSSQLCursor cursor(connection.get(), &statement, 0, 0);
        QString id;
        cursor.describeSelect(connection.get(), &id);
        cursor.execute();
        // One row is read and the rest left waiting. DB-Library refuses a new batch while results
        // are pending, so the destructor has to clear them.
        cursor.fetch();
    }
    {
        // A cursor that was never executed must be just as harmless to destroy: its statement is
        // not run.
        QString statement = QStringLiteral("select id from nowhere_never_run");
        AMSSQLCursor unexecuted(connection.get(), &statement, 0, 0);
    }
    EXPECT_EQ(rowsOf(connection.get(), QStringLiteral("select db_name()"), 1),
              std::vector<QStringList>{row({"master"})});
}

TEST_F(AMSSQLCursorTest, ABusyConnectionRefusesAndSendsNothing) {
    connection->SetBusy(2);
    QString statement = QStringLiteral("select db_name()");
    AMSSQLCursor cursor(connection.get(), &statement, 0, 0);
    QString buffer;

    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffer), 1);
    EXPECT_EQ(cursor.execute(), 1);
    // The busy message appears for both calls although this cursor was made with errors off, so it
    // does not depend on that setting.
    EXPECT_EQ(boxes.texts(), QStringList(2, Strings::load(StringId::MSSQLBusy)));
    connection->SetBusy(0);
    cursor.close();
    // The log stays empty even after the close, so the refused statement is not sent later either.
    EXPECT_TRUE(peer->logged("batch").isEmpty());
}

TEST_F(AMSSQLCursorTest, ThroughTheBaseClassTheCursorKeepsTheBaseOperations) {
    QString statement = QStringLiteral("select db_name()");
    AMSSQLCursor cursor(connection.get(), &statement, 0, 0);
    ACursor& base = cursor;
    QString buffer;

    // The same call on the cursor itself gives 0 when it succeeds. Through an ACursor reference
    // the base version answers, so code that wants SQL Server results has to hold the concrete
    // type, as a template over the cursor class does.
    EXPECT_EQ(base.describeSelect(connection.get(), &buffer), 1);
    EXPECT_EQ(base.countFields(connection.get()), 0);
    EXPECT_EQ(base.GetErrorText(), nullptr);
    cursor.close();
    connection->disconnect();
    // Closing again after the connection is gone must do no more than answer 0.
    EXPECT_EQ(cursor.close(), 0);
}

} // namespace
