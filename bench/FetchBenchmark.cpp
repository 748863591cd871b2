// Fetches 1,000,000 rows of five columns (integer, numeric, short text, date, text that is NULL
// on every third row) from the PostgreSQL and MariaDB test servers, once through the program's
// cursor and once through a plain loop over the client library, and prints the times, their
// ratio and the resident memory while the rows go by.
//
//   scripts/test-servers start && build/dev/bench/fetch_benchmark [rows]

#include "BenchFigure.h"
#include "BenchServers.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "PlainFetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

template <class Cursor> Measure throughCursor(AConnection* connection, Cursor& cursor) {
    std::array<QString, Columns> buffers;
    for (QString& buffer : buffers)
        cursor.describeSelect(connection, &buffer);
    return timed([&] { return cursor.execute() == 0; },
                 [&](Measure& measure) {
                     if (cursor.fetch() != 0)
                         return false;
                     for (const QString& buffer : buffers)
                         measure.characters += buffer.size();
                     return true;
                 });
}

void report(const char* system, const Measure& cursor, const Measure& plain) {
    std::printf(
        "%-10s cursor %8.3f s (%ld rows, memory growth %ld kB)   plain %8.3f s (%ld rows, memory growth "
        "%ld kB)   ratio %.2f\n",
        system, cursor.seconds, cursor.rows, cursor.memoryGrowthKb, plain.seconds, plain.rows,
        plain.memoryGrowthKb, plain.seconds > 0 ? cursor.seconds / plain.seconds : 0.0);
    BenchFigure::Ratio(std::string(system) + " cursor fetch vs the plain loop", cursor.seconds, plain.seconds,
                       1.3);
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
        [&] { return pgPlain(connection.GetPGConnection(), query, APostgreSQLCursor::FetchBlockRows); });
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
