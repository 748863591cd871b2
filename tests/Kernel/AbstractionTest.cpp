/*
 * Tests kernel parts that need no database server: the defaults of the base cursor, the fixed
 * values of each connection class, the busy state that lets one thread claim a connection, the
 * quoting of SQL identifiers and the conversion of UTF-8 column data into a reused string. No
 * connection is opened here; the connection objects are just constructed and asked.
 */
#include "Kernel/ACursor.h"
#include "Kernel/BusyState.h"
#include "Kernel/ColumnBuffers.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "support/MessageRecorder.h"

#include <QString>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

TEST(ACursorTest, BaseCursorEndsEveryLoopAtOnceAndLeavesStatementsReadOnly) {
    MessageRecorder boxes;
    ACursor cursor;
    QString buffer, statement = QStringLiteral("SELECT * FROM t"), result;
    // An arbitrary non-zero start value, so that a write to the table count by the base cursor
    // would show.
    int tables = 7;
    EXPECT_EQ(cursor.describeSelect(nullptr, &buffer), 1);
    EXPECT_EQ(cursor.execute(), 1);
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.countFields(nullptr), 0);
    EXPECT_EQ(cursor.GetErrorText(), nullptr);
    EXPECT_EQ(cursor.MakeSQLStatementUpdateable(nullptr, &result, &statement, &tables), 0);
    EXPECT_EQ(result, statement);
    EXPECT_EQ(tables, 7);
    EXPECT_EQ(boxes.count(), 0);
}

// Owns its connection and so cannot be copied, which is why the loop takes each case by reference.
// The three trailing numbers share a type, so a swapped pair in the table would still compile.
struct KindCase {
    std::unique_ptr<AConnection> connection;
    int dbType;
    const char* description;
    int root, edit, icon;
};

TEST(AConnectionTest, EachSystemStartsWithItsTableValuesAndNeverBusy) {
    KindCase cases[] = {
        {std::make_unique<AMySqlConnection>(), 2, "MySQL", 300, 4, 873},
        {std::make_unique<AVelocisConnection>(), 3, "Birdstep RDM", 400, 6, 875},
        {std::make_unique<AInterbaseConnection>(), 4, "Interbase", 500, 5, 874},
        {std::make_unique<APostgreSQLConnection>(), 5, "PostgreSQL", 600, 7, 954},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(c.connection->GetDBType(), c.dbType);
        EXPECT_EQ(*c.connection->GetShortDescription(), QLatin1String(c.description));
        EXPECT_EQ(c.connection->GetRootElement(), c.root);
        EXPECT_EQ(c.connection->GetEditType(), c.edit);
        EXPECT_EQ(c.connection->GetBrowserIcon(), c.icon);
        EXPECT_EQ(c.connection->CheckRunning(), 0);
    }
}

TEST(BusyStateTest, OfThreadsRacingForAFreeConnectionExactlyOneWins) {
    for (int round = 0; round < 200; ++round) {
        // A fresh state each round, because the winner never gives its reservation back.
        BusyState busy;
        std::atomic<int> winners{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&] {
                // The threads spin until all four have been created, so their reservations fall as
                // close together as possible. A single round could miss a race, hence 200.
                while (!go) {
                }
                if (busy.reserve())
                    ++winners;
            });
        go = true;
        for (std::thread& thread : threads)
            thread.join();
        // Read after the joins, when every thread has finished counting.
        ASSERT_EQ(winners, 1) << "round " << round;
        EXPECT_EQ(busy.get(), BusyState::Reserved);
    }
}

TEST(BusyStateTest, OnlyAReservedConnectionMovesToExecuting) {
    BusyState busy;
    // Starting a statement without a reservation must fail and also leave the state free, or the
    // reservation that follows would be refused.
    EXPECT_FALSE(busy.startStatement());
    EXPECT_EQ(busy.get(), BusyState::Free);
    ASSERT_TRUE(busy.reserve());
    EXPECT_TRUE(busy.startStatement());
    EXPECT_TRUE(busy.isExecuting());
    EXPECT_FALSE(busy.reserve());
}

TEST(SqlIdentifierTest, QuotesAndDoublesTheInnerQuote) {
    // The space and the # need no escape inside the quotes; just the quote character itself is
    // doubled, so a`b becomes `a``b`.
    EXPECT_EQ(SqlIdentifier::backtickQuoted(QStringLiteral("mysql #x")), QStringLiteral("`mysql #x`"));
    EXPECT_EQ(SqlIdentifier::backtickQuoted(QStringLiteral("a`b")), QStringLiteral("`a``b`"));
    EXPECT_EQ(SqlIdentifier::doubleQuoted(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

TEST(AssignUtf8Test, ReplacesTheWholeTextWithValuesOfAnyLength) {
    QString target(4096, QLatin1Char(' '));
    // Short and long values alternate so that leftovers of a longer text would show. The literals
    // are split before e and a because a hex escape would swallow those letters as further digits.
    const QByteArray cases[] = {QByteArray("ab"),
                                QByteArray(""),
                                QByteArray("Gr\xc3\xbc\xc3\x9f"
                                           "e"),
                                QByteArray(20000, 'x'),
                                QByteArray("\xc3\xa9t\xc3\xa9"),
                                QByteArray("tail \xe2\x82\xac"),
                                QByteArray("bad \xff byte")};
    for (const QByteArray& value : cases) {
        AssignUtf8(target, value.constData(), std::size_t(value.size()));
        EXPECT_EQ(target, QString::fromUtf8(value)) << value.constData();
    }
    // A byte order mark is data, at the start of a value as after its ASCII part.
    const QByteArray marked("\xef\xbb\xbf"
                            "a\xef\xbb\xbf");
    AssignUtf8(target, marked.constData(), std::size_t(marked.size()));
    // The expected text is built by hand because QString::fromUtf8 drops a leading byte order
    // mark.
    EXPECT_EQ(target, QString(QChar(0xfeff)) + u'a' + QChar(0xfeff));
}

} // namespace
