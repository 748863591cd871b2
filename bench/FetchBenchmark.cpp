// Fetches 1,000,000 rows of five columns (integer, numeric, short text, date, text that is NULL
// on every third row) from the PostgreSQL and MariaDB test servers, once through the program's
// cursor and once through a plain loop over the client library, and prints the times, their
// ratio and the resident memory while the rows go by.
//
//   scripts/test-servers start && build/dev/bench/fetch_benchmark [rows]

#include "BenchServers.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr int Columns = 5;

struct Measure {
    double seconds = 0;
    long rows = 0;
    long long characters = 0; // keeps the values from being optimised away (NULL texts differ)
    long memoryAtStartKb = 0;
    long memoryGrowthKb = 0; // resident memory at the end minus after the first 1000 rows
};

QString pgQuery(long rows) {
    return QStringLiteral(
               "SELECT i, (i * 0.01)::numeric(12,2), 'row ' || i, DATE '2024-01-01' + (i % 1000), "
               "CASE WHEN i % 3 = 0 THEN NULL ELSE 'text ' || i END FROM generate_series(1, %1) AS i")
        .arg(rows);
}

QString mariaQuery(long rows) {
    return QStringLiteral(
               "SELECT seq, seq * 0.01, CONCAT('row ', seq), DATE '2024-01-01' + INTERVAL (seq % 1000) "
               "DAY, IF(seq % 3 = 0, NULL, CONCAT('text ', seq)) FROM seq_1_to_%1")
        .arg(rows);
}

template <class Step> Measure timed(Step step) {
    Measure measure;
    QElapsedTimer timer;
    timer.start();
    while (step(measure)) {
        if (++measure.rows == 1000)
            measure.memoryAtStartKb = ResidentKilobytes();
    }
    measure.seconds = double(timer.nsecsElapsed()) / 1e9;
    measure.memoryGrowthKb = ResidentKilobytes() - measure.memoryAtStartKb;
    return measure;
}

template <class Cursor> Measure throughCursor(AConnection* connection, Cursor& cursor) {
    std::array<QString, Columns> buffers;
    for (QString& buffer : buffers)
        cursor.describeSelect(connection, &buffer);
    if (cursor.execute() != 0)
        return {};
    return timed([&](Measure& measure) {
        if (cursor.fetch() != 0)
            return false;
        for (const QString& buffer : buffers)
            measure.characters += buffer.size();
        return true;
    });
}

Measure pgPlain(PGconn* connection, const QString& query) {
    PQclear(PQexec(connection, "BEGIN"));
    PQclear(PQexec(connection, ("DECLARE plain CURSOR FOR " + query).toUtf8().constData()));
    std::array<std::string, Columns> values;
    PGresult* block = nullptr;
    int row = 0;
    const Measure measure = timed([&](Measure& m) {
        if (!block || row >= PQntuples(block)) {
            PQclear(block);
            block = PQexec(connection, "FETCH 1000 IN plain");
            row = 0;
            if (PQresultStatus(block) != PGRES_TUPLES_OK || PQntuples(block) == 0)
                return false;
        }
        for (int i = 0; i < Columns; ++i) {
            values[std::size_t(i)].assign(PQgetvalue(block, row, i), std::size_t(PQgetlength(block, row, i)));
            m.characters += qsizetype(values[std::size_t(i)].size());
        }
        ++row;
        return true;
    });
    PQclear(block);
    PQclear(PQexec(connection, "CLOSE plain"));
    PQclear(PQexec(connection, "COMMIT"));
    return measure;
}

Measure mariaPlain(MYSQL* connection, const QString& query) {
    const QByteArray text = query.toUtf8();
    if (mysql_real_query(connection, text.constData(), static_cast<unsigned long>(text.size())) != 0)
        return {};
    MYSQL_RES* result = mysql_use_result(connection);
    std::array<std::string, Columns> values;
    const Measure measure = timed([&](Measure& m) {
        MYSQL_ROW row = mysql_fetch_row(result);
        if (!row)
            return false;
        const unsigned long* lengths = mysql_fetch_lengths(result);
        for (int i = 0; i < Columns; ++i) {
            values[std::size_t(i)].assign(row[i] ? row[i] : "", row[i] ? lengths[i] : 0);
            m.characters += qsizetype(values[std::size_t(i)].size());
        }
        return true;
    });
    mysql_free_result(result);
    return measure;
}

void report(const char* system, const Measure& cursor, const Measure& plain) {
    std::printf(
        "%-10s cursor %8.3f s (%ld rows, memory growth %ld kB)   plain %8.3f s (%ld rows, memory growth "
        "%ld kB)   ratio %.2f\n",
        system, cursor.seconds, cursor.rows, cursor.memoryGrowthKb, plain.seconds, plain.rows,
        plain.memoryGrowthKb, plain.seconds > 0 ? cursor.seconds / plain.seconds : 0.0);
}

// The better of two runs of each, taken in turns, so that neither side profits from a warm cache.
template <class CursorRun, class PlainRun>
void compare(const char* system, CursorRun cursorRun, PlainRun plainRun) {
    Measure cursor = cursorRun(), plain = plainRun();
    const Measure cursorAgain = cursorRun(), plainAgain = plainRun();
    if (cursorAgain.seconds < cursor.seconds)
        cursor = cursorAgain;
    if (plainAgain.seconds < plain.seconds)
        plain = plainAgain;
    report(system, cursor, plain);
}

void benchPostgreSQL(long rows) {
    const auto server = ReadBenchServer(QStringLiteral("postgresql"));
    APostgreSQLConnection connection;
    if (!server) {
        std::printf("postgresql: no settings; run scripts/test-servers start\n");
        return;
    }
    QString user = server->user, password = server->password, host = server->host, port = server->port,
            database = server->database;
    if (connection.connect(&user, &password, &host, &port, &database) != 0) {
        std::printf("postgresql: %s\n", qPrintable(connection.GetError()));
        return;
    }
    const QString query = pgQuery(rows);
    compare(
        "PostgreSQL",
        [&] {
            QString text = query;
            APostgreSQLCursor cursor(&connection, &text, 0);
            const Measure measure = throughCursor(&connection, cursor);
            cursor.close(1);
            return measure;
        },
        [&] { return pgPlain(connection.GetPGConnection(), query); });
}

void benchMariaDB(long rows) {
    const auto server = ReadBenchServer(QStringLiteral("mariadb"));
    AMySqlConnection connection;
    if (!server) {
        std::printf("mariadb: no settings; run scripts/test-servers start\n");
        return;
    }
    QString host = server->host, user = server->user, password = server->password, port = server->port;
    if (connection.connect(&host, &user, &password, &port)) {
        std::printf("mariadb: %s\n", qPrintable(connection.GetError()));
        return;
    }
    mysql_select_db(connection.GetMySqlConnection(), server->database.toUtf8().constData());
    const QString query = mariaQuery(rows);
    compare(
        "MariaDB",
        [&] {
            QString text = query;
            AMySqlCursor cursor;
            // Streamed, so that the memory does not grow with the rows.
            cursor.Instantiate(&connection, &text, 0);
            cursor.SetDirectAccess(1);
            const Measure measure = throughCursor(&connection, cursor);
            cursor.close();
            return measure;
        },
        [&] { return mariaPlain(connection.GetMySqlConnection(), query); });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const long rows = argc > 1 ? std::max(1000L, std::atol(argv[1])) : 1000000L;
    std::printf("fetching %ld rows of %d columns\n", rows, Columns);
    benchPostgreSQL(rows);
    benchMariaDB(rows);
    return 0;
}
