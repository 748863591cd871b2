#include "Grid/GridFixture.h"
#include "Kernel/CursorRun.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/TestServers.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <atomic>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<APostgreSQLConnection> loginTo(const ServerSettings& server) {
    auto connection = std::make_unique<APostgreSQLConnection>();
    QString user = server.user, password = server.password, host = server.host, port = server.port,
            database = server.database;
    EXPECT_EQ(connection->connect(&user, &password, &host, &port, &database), 0)
        << qPrintable(connection->GetError());
    return connection;
}

QString series(int rows) {
    return QStringLiteral("SELECT g AS n, 'row ' || g AS t, DATE '2024-01-01' + g AS d "
                          "FROM generate_series(1, %1) g ORDER BY g")
        .arg(rows);
}

// An advisory lock the test holds on a session of its own. A statement of the window's that asks
// for it waits on the server until the test lets go of it or the statement is cancelled; closing
// the test's session lets go as well.
class HeldLock {
public:
    HeldLock(const ServerSettings& server, int key) : m_session(loginTo(server)), m_key(key) {
        EXPECT_TRUE(answersYes(QStringLiteral("SELECT pg_try_advisory_lock(%1)")));
    }

    // A result of a thousand rows more than the row, whose thousand from that row on wait for the
    // lock. The worker asks the server for each thousand rows as soon as it reads the first row of
    // the thousand before, and it reads up to a thousand rows ahead of the window.
    QString rowsWaitingFrom(int row) const {
        return QStringLiteral("SELECT g AS n, CASE WHEN g = %2 THEN pg_advisory_xact_lock_shared(%1)::text "
                              "ELSE 'x' END AS t FROM generate_series(1, %3) g")
            .arg(m_key)
            .arg(row)
            .arg(row + 999);
    }
    // Whether another session waits for the lock on the server now.
    bool waitedFor() {
        return answersYes(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_locks WHERE locktype = 'advisory' "
                                         "AND objid = %1 AND NOT granted)"));
    }
    // Asks until another session waits for the lock, running the event loop in between; false
    // when none came.
    bool awaitWaiter() {
        QElapsedTimer clock;
        clock.start();
        while (!waitedFor()) {
            if (clock.elapsed() > 30000)
                return false;
            pump(10);
        }
        return true;
    }
    // Sends the release without waiting for the server's answer, which letGoAnswered reads.
    bool letGo() {
        return PQsendQuery(session(), withKey(QStringLiteral("SELECT pg_advisory_unlock(%1)"))) == 1;
    }
    bool letGoAnswered() { return yes(PQgetResult(session())) && !PQgetResult(session()); }

private:
    PGconn* session() const { return m_session->GetPGConnection(); }
    QByteArray withKey(const QString& query) const { return query.arg(m_key).toUtf8(); }
    bool answersYes(const QString& query) { return yes(PQexec(session(), withKey(query))); }
    // Takes the result: true when its first value is true.
    static bool yes(PGresult* result) {
        const bool answer = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1 &&
                            QByteArray(PQgetvalue(result, 0, 0)) == "t";
        PQclear(result);
        return answer;
    }

    std::unique_ptr<APostgreSQLConnection> m_session;
    int m_key;
};

// Scrolls block by block until the grid shows that many rows.
void scrollToRows(GridWindow& window, int rows) {
    while (window.grid()->GetRowCount() < rows + 1) {
        window.scrollTopTo(window.grid()->GetRowCount() - 40);
        ASSERT_TRUE(window.waitForFetch());
    }
}

int alignmentOf(ABrowseGridCtrl* grid, int row, int column) {
    const QModelIndex index = grid->Model()->index(row - 1, column);
    return grid->Model()->data(index, Qt::TextAlignmentRole).value<Qt::Alignment>() &
           Qt::AlignHorizontal_Mask;
}

} // namespace

TEST(PostgreSQLGridTest, RowsArriveBlockByBlockAsTheUserScrolls) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    GridWindow window(login.get(), DbType::PostgreSQL);
    ASSERT_TRUE(window.run(series(250)));
    EXPECT_TRUE(window.host.text().contains(QStringLiteral("PostgreSQL statement processed ...")));
    EXPECT_FALSE(window.view->IsGridHidden());
    ASSERT_EQ(window.grid()->GetRowCount(), 101);
    ASSERT_EQ(window.grid()->GetColumnCount(), 4);
    EXPECT_EQ(window.grid()->GetItemText(0, 1), u"n");
    EXPECT_EQ(window.grid()->GetItemText(1, 0), u"01");
    EXPECT_EQ(window.grid()->GetItemText(99, 0), u"99");
    EXPECT_EQ(window.grid()->GetItemText(100, 0), u"100");
    EXPECT_EQ(window.grid()->GetItemText(100, 2), u"row 100");
    EXPECT_EQ(window.view->GetMoreData(), 1);
    // Numbers right, texts left, dates centred, in cells and in the header.
    EXPECT_EQ(alignmentOf(window.grid(), 1, 1), Qt::AlignRight);
    EXPECT_EQ(alignmentOf(window.grid(), 1, 2), Qt::AlignLeft);
    EXPECT_EQ(alignmentOf(window.grid(), 1, 3), Qt::AlignHCenter);
    EXPECT_TRUE(window.grid()->GetItemNumericSort(0, 1));
    EXPECT_FALSE(window.grid()->GetItemNumericSort(0, 2));
    grabToPng(window.view.get(), QStringLiteral("grid-postgresql-first-block"));

    // Row 51 at the top is not yet within 50 rows of the end; row 52 is.
    window.scrollTopTo(51);
    QApplication::processEvents();
    EXPECT_EQ(window.view->GetThread(), nullptr);
    window.scrollTopTo(52);
    ASSERT_TRUE(window.waitForFetch());
    ASSERT_EQ(window.grid()->GetRowCount(), 201);
    EXPECT_EQ(window.grid()->GetItemText(200, 1), u"200");
    window.scrollTopTo(160);
    ASSERT_TRUE(window.waitForFetch());
    EXPECT_EQ(window.grid()->GetRowCount(), 251);
    EXPECT_EQ(window.view->GetMoreData(), 0);
    EXPECT_EQ(window.column(1).last(), u"250");
}

TEST(PostgreSQLGridTest, EndFetchesEveryRemainingRowAndExactlyOneBlockLeavesMoreToAskFor) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    GridWindow window(login.get(), DbType::PostgreSQL);
    ASSERT_TRUE(window.run(series(1234)));
    QTest::keyClick(window.grid(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(window.waitForFetch());
    EXPECT_EQ(window.grid()->GetRowCount(), 1235);
    EXPECT_EQ(window.grid()->GetItemText(1234, 0), u"1234");

    ASSERT_TRUE(window.run(series(100)));
    EXPECT_EQ(window.grid()->GetRowCount(), 101);
    EXPECT_EQ(window.view->GetMoreData(), 1);
    window.view->GetNextData(0, 0, 1);
    ASSERT_TRUE(window.waitForFetch());
    EXPECT_EQ(window.grid()->GetRowCount(), 101);
    EXPECT_EQ(window.view->GetMoreData(), 0);

    ASSERT_TRUE(window.run(QStringLiteral("SELECT 1 AS a, NULL AS b WHERE false")));
    EXPECT_EQ(window.grid()->GetRowCount(), 1);
    EXPECT_EQ(window.grid()->GetColumnCount(), 3);
    EXPECT_EQ(window.grid()->GetItemText(0, 2), u"b");
}

TEST(PostgreSQLGridTest, EndShowsTheRowsFetchedSoFarAndPutsTheCaretOnTheLastRowWhenTheyAreIn) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    GridWindow window(login.get(), DbType::PostgreSQL);
    constexpr int rows = 30000;
    ASSERT_TRUE(window.run(series(rows)));
    const RecordingProgress& progress = window.host.progress;
    ASSERT_TRUE(progress.texts.isEmpty());
    QTest::keyClick(window.grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(progress.shown);
    ASSERT_EQ(progress.ranges.size(), 1);
    EXPECT_EQ(progress.ranges.front(), std::make_pair(0, 0)) << "no total is known while the rows come";
    ASSERT_TRUE(window.waitForFetch());
    pump(20);
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(progress.resets, 1);
    ASSERT_GE(progress.texts.size(), 3) << "the count grows while the rows come";
    EXPECT_EQ(progress.texts.front(), QStringLiteral("%1 rows fetched ...").arg(QLocale().toString(100)));
    EXPECT_EQ(progress.texts.back(), QStringLiteral("%1 rows fetched ...").arg(QLocale().toString(rows)));
    ASSERT_EQ(window.grid()->GetRowCount(), rows + 1);
    // Every row once and in order, through the server's round trips of either size.
    QStringList numbers;
    for (int n = 1; n <= rows; ++n)
        numbers.append(QString::number(n));
    EXPECT_EQ(window.column(1), numbers);
    EXPECT_EQ(window.grid()->currentIndex().row(), rows - 1) << "the caret is on the last row";
    EXPECT_EQ(window.grid()->GetItemText(window.grid()->currentIndex().row() + 1, 1), QString::number(rows));
    const QRect last = window.grid()->visualRect(window.grid()->currentIndex());
    EXPECT_TRUE(window.grid()->viewport()->rect().intersects(last)) << "and the last row is in view";
    grabToPng(window.view.get(), QStringLiteral("grid-postgresql-end"));
}

TEST(PostgreSQLGridTest, TheStatementRunsOnceAndQueriesOtherThanSelectShowTheirRows) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    CursorRun setUp = runStatement<APostgreSQLCursor>(
        login.get(), QStringLiteral("CREATE SEQUENCE IF NOT EXISTS grid_once_seq"), 0);
    ASSERT_EQ(setUp.executeResult, 0);
    GridWindow window(login.get(), DbType::PostgreSQL);
    ASSERT_TRUE(window.run(QStringLiteral("SELECT nextval('grid_once_seq') AS v")));
    const qlonglong first = window.grid()->GetItemText(1, 1).toLongLong();
    ASSERT_TRUE(window.run(QStringLiteral("  select nextval('grid_once_seq') AS v")));
    EXPECT_EQ(window.grid()->GetItemText(1, 1).toLongLong(), first + 1);

    ASSERT_TRUE(window.run(QStringLiteral("WITH x(a) AS (VALUES (1), (2)) SELECT a FROM x")));
    EXPECT_FALSE(window.view->IsGridHidden());
    EXPECT_EQ(window.column(1), (QStringList{"1", "2"}));
    ASSERT_TRUE(window.run(QStringLiteral("VALUES ('x', NULL)")));
    EXPECT_EQ(window.column(1), (QStringList{"x"}));
    EXPECT_EQ(window.column(2), (QStringList{""}));

    ASSERT_TRUE(window.run(QStringLiteral("SET application_name = 'grid'")));
    EXPECT_TRUE(window.view->IsGridHidden());
    EXPECT_EQ(window.grid()->GetRowCount(), 1);
}

TEST(PostgreSQLGridTest, AFailingStatementLeavesTheGridEmptyAndWritesTheServersText) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    MessageRecorder boxes;
    GridWindow window(login.get(), DbType::PostgreSQL);
    ASSERT_TRUE(window.run(QStringLiteral("SELECT * FROM no_such_table_here")));
    EXPECT_EQ(window.grid()->GetRowCount(), 1);
    EXPECT_EQ(window.grid()->GetColumnCount(), 1);
    EXPECT_TRUE(window.host.text().contains(QStringLiteral("no_such_table_here")))
        << qPrintable(window.host.text());
    EXPECT_EQ(boxes.count(), 0);

    // A failure after the statement ran is told apart from the end of the data.
    window.host.clear();
    ASSERT_TRUE(window.run(QStringLiteral("SELECT 10 / (3 - g) AS q FROM generate_series(1, 5) g")));
    EXPECT_TRUE(window.host.text().contains(QStringLiteral("division by zero")))
        << qPrintable(window.host.text());
    EXPECT_EQ(window.view->GetMoreData(), 0);

    // The session is usable afterwards.
    ASSERT_TRUE(window.run(QStringLiteral("SELECT 7 AS seven")));
    EXPECT_EQ(window.grid()->GetItemText(1, 1), u"7");
    EXPECT_EQ(boxes.count(), 0);
}

TEST(PostgreSQLGridTest, BreakCancelsTheStatementOnTheServerWhileTheWindowKeepsAnswering) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    GridWindow window(login.get(), DbType::PostgreSQL);
    QSignalSpy finished(window.view.get(), &CMyGridView::runFinished);
    window.start(QStringLiteral("SELECT pg_sleep(60) AS s"));
    TickWatch ticks;
    ASSERT_NE(window.view->GetThread(), nullptr);
    EXPECT_TRUE(window.host.breakOn);
    pump(300);
    EXPECT_TRUE(ticks.answered());
    QElapsedTimer clock;
    clock.start();
    window.view->OnBreak();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(window.host.breakOn);
    EXPECT_TRUE(window.host.text().contains(QStringLiteral("canceling statement due to user request")))
        << qPrintable(window.host.text());
    ASSERT_TRUE(window.run(QStringLiteral("SELECT 1 AS one")));
    EXPECT_EQ(window.grid()->GetItemText(1, 1), u"1");
}

TEST(PostgreSQLGridTest, DestroyingTheWindowDuringARunStopsTheStatementFirst) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    QElapsedTimer clock;
    {
        GridWindow window(login.get(), DbType::PostgreSQL);
        window.start(QStringLiteral("SELECT pg_sleep(60) AS s"));
        pump(200);
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(PostgreSQLGridTest, ASlowFetchKeepsTheWindowAnsweringAndEscapeStopsIt) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    MessageRecorder boxes;
    HeldLock lock(server, 37404);
    GridWindow window(login.get(), DbType::PostgreSQL);
    // Rows 1,001 to 2,000 come with the server's second round trip, which waits for the test's
    // lock: only Escape ends the fetch, however slow the machine is.
    ASSERT_TRUE(window.run(lock.rowsWaitingFrom(1001)));
    ASSERT_EQ(window.grid()->GetRowCount(), 101);
    TickWatch ticks;
    window.view->GetNextData(0, 0, 1);
    ASSERT_NE(window.view->GetThread(), nullptr);
    ASSERT_TRUE(lock.awaitWaiter());
    QElapsedTimer shown;
    shown.start();
    while (window.grid()->GetRowCount() < 1001 && shown.elapsed() < 20000)
        pump(5);
    EXPECT_NE(window.view->GetThread(), nullptr);
    EXPECT_EQ(window.grid()->GetRowCount(), 1001);
    EXPECT_TRUE(ticks.answered());

    boxes.answer(MessageBox::IdYes);
    QTest::keyClick(window.grid(), Qt::Key_Escape);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().first().text, u"Would you like to cancel the fetch operation ?");
    ASSERT_TRUE(window.waitForFetch());
    EXPECT_TRUE(window.host.text().contains(QStringLiteral("Fetch operation has been canceled ...")));
    EXPECT_EQ(window.grid()->GetRowCount(), 1001);
    EXPECT_EQ(window.view->GetMoreData(), 0);
}

TEST(PostgreSQLGridTest, ScrolledBlocksReadAheadShowAtOnceAndTheSessionWaitsForAReadAheadOnTheServer) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    HeldLock lock(server, 37401);
    GridWindow window(login.get(), DbType::PostgreSQL);
    // Right after the first block, the worker reads blocks ahead and asks the server for rows
    // 2,001 on, which the server holds back until the test lets go of its lock: a use of the
    // session runs on the worker after them, and the window answers meanwhile.
    ASSERT_TRUE(window.run(lock.rowsWaitingFrom(2001)));
    ASSERT_TRUE(lock.awaitWaiter());
    ASSERT_TRUE(window.view->GetResult()->IsRunning());
    TickWatch ticks;
    std::atomic<bool> releasing = false;
    bool released = false;
    QTimer release;
    release.setSingleShot(true);
    QObject::connect(&release, &QTimer::timeout, [&] {
        releasing = true;
        released = lock.letGo();
    });
    release.start(500);
    ::testing::AssertionResult answeredWhileWaiting = ::testing::AssertionFailure() << "never used";
    std::atomic<bool> usedAfterTheRelease = false;
    bool windowPartRan = false;
    ExecStatusType status = PGRES_FATAL_ERROR;
    EXPECT_TRUE(window.view->UseSession(
        [&](AConnection* session) {
            usedAfterTheRelease = releasing.load();
            PGresult* result =
                PQexec(static_cast<APostgreSQLConnection*>(session)->GetPGConnection(), "SELECT 1");
            status = PQresultStatus(result);
            PQclear(result);
        },
        [&] {
            windowPartRan = true;
            answeredWhileWaiting = ticks.answered();
        }));
    QElapsedTimer clock;
    clock.start();
    while (!windowPartRan && clock.elapsed() < 20000)
        pump(5);
    ASSERT_TRUE(windowPartRan);
    ASSERT_TRUE(released);
    EXPECT_TRUE(usedAfterTheRelease);
    EXPECT_TRUE(lock.letGoAnswered());
    EXPECT_EQ(status, PGRES_TUPLES_OK);
    EXPECT_TRUE(answeredWhileWaiting);

    // The next block is in memory before the user asks, but shown only when asked, then at once.
    EXPECT_EQ(window.grid()->GetRowCount(), 101);
    window.scrollTopTo(61);
    EXPECT_EQ(window.view->GetThread(), nullptr);
    ASSERT_EQ(window.grid()->GetRowCount(), 201);
    EXPECT_EQ(window.grid()->GetItemText(200, 1), u"200");
    scrollToRows(window, 2100);
    EXPECT_EQ(window.column(1), [] {
        QStringList numbers;
        for (int n = 1; n <= 2100; ++n)
            numbers.append(QString::number(n));
        return numbers;
    }());
}

TEST(PostgreSQLGridTest, TheNextStatementCancelsAReadAheadOnTheServerWithoutALine) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    auto login = loginTo(server);
    HeldLock lock(server, 37402);
    GridWindow window(login.get(), DbType::PostgreSQL);
    // Rows 3,001 on are asked for once the window shows 1,100 rows, and the rows before them are
    // in the worker's hands by then.
    ASSERT_TRUE(window.run(lock.rowsWaitingFrom(3001)));
    scrollToRows(window, 2000);
    ASSERT_TRUE(lock.awaitWaiter());
    ASSERT_TRUE(window.view->GetResult()->IsRunning());
    // While the test holds the lock, only a cancel ends the read-ahead.
    const qsizetype linesBefore = window.host.lines().size();
    ASSERT_TRUE(window.run(series(10)));
    EXPECT_FALSE(lock.waitedFor());
    EXPECT_EQ(window.grid()->GetRowCount(), 11);
    EXPECT_EQ(window.host.lines().mid(linesBefore), QStringList{"PostgreSQL statement processed ..."});
}
