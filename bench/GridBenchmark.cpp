// The 1,000,000-row, five-column query of the fetch benchmark run in a result grid view and taken
// to its last row by End (the grid asks for every remaining row, as the End key and a scroll to
// the bottom do), on PostgreSQL and on MariaDB, against the plain cursor loop over the client
// library and the command-line client writing the same rows to /dev/null. Prints the times, the
// grid's memory growth, the longest gaps of a 1 ms timer on the user-interface thread and the time
// to the first painted rows; then the time of the same query taken to its end by scrolling, where
// the next block is asked for as soon as the previous one is in (a tenth of the rows).
//
//   scripts/test-servers start && QT_QPA_PLATFORM=offscreen build/bench/bench/grid_benchmark [rows]

#include "BenchFigure.h"
#include "BenchServers.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "PlainFetch.h"
#include "Tree/HandOverState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// How long the thread that made it has waited on a run queue so far (0 where the system does not
// say). The file stays open and is read again from its start: opening it on every tick of a 1 ms
// timer would cost the window more than some of what is measured.
class RunQueueWait {
public:
    RunQueueWait() : m_file(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
    ~RunQueueWait() {
        if (m_file >= 0)
            ::close(m_file);
    }
    RunQueueWait(const RunQueueWait&) = delete;
    RunQueueWait& operator=(const RunQueueWait&) = delete;
    qint64 nanoseconds() const {
        char text[128];
        const ssize_t size = m_file < 0 ? -1 : ::pread(m_file, text, sizeof text - 1, 0);
        if (size <= 0)
            return 0;
        text[size] = 0;
        // "<on the processor> <waiting> <slices>"
        char* rest = nullptr;
        std::strtoll(text, &rest, 10);
        return std::strtoll(rest, nullptr, 10);
    }

private:
    int m_file;
};

// The processor time this thread and the whole process have used so far.
struct ProcessorTime {
    double thread = 0;
    double process = 0;
    static double clockSeconds(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    }
    static ProcessorTime now() {
        return {clockSeconds(CLOCK_THREAD_CPUTIME_ID), clockSeconds(CLOCK_PROCESS_CPUTIME_ID)};
    }
};

// The longest gap between ticks of a 1 ms timer on this thread, since the last take: as the clock
// shows it, and without the time the thread stood ready but waited for a processor, which is the
// machine's load, not the window's.
struct Gap {
    double wallMs = 0;
    double ownMs = 0;
};

class TickGaps {
public:
    TickGaps() {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 own = now - m_wait.nanoseconds();
            if (m_last >= 0) {
                m_longest.wallMs = std::max(m_longest.wallMs, double(now - m_last) / 1e6);
                m_longest.ownMs = std::max(m_longest.ownMs, double(own - m_lastOwn) / 1e6);
            }
            m_last = now;
            m_lastOwn = own;
        });
        m_clock.start();
        m_timer.start();
    }
    Gap takeLongest() {
        const Gap longest = m_longest;
        m_longest = {};
        return longest;
    }

private:
    QTimer m_timer;
    RunQueueWait m_wait;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_lastOwn = 0;
    Gap m_longest;
};

// How the grid is taken to its last row.
enum class ToLastRow {
    End,      // every remaining row asked for at once
    Scrolling // the next block asked for as soon as the previous one is in
};

struct GridMeasure {
    double seconds = 0;
    long rows = 0;
    double firstPaintMs = 0;    // from the worker's first fetched row to the first painted rows
    double paintAfterEndMs = 0; // from the run's end reaching the view to the first painted rows
    Gap executionGap;           // longest tick gap while the statement ran
    Gap appendGap;              // longest tick gap while the blocks were appended
    long growthKb = 0;          // resident memory after the last row minus before the run
    long early = 0, late = 0;   // growth over rows 100,001-200,000 and 900,001-1,000,000
    double windowCpu = 0;       // processor time of the user-interface thread during the run
    double otherCpu = 0;        // of the other threads: the worker, and the painting helpers
};

struct ClientMeasure {
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
};

// Runs the command-line client with its output to /dev/null; wall time and peak memory by wait4.
ClientMeasure runClient(const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment) {
    ClientMeasure measure;
    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        for (const std::string& variable : environment)
            putenv(const_cast<char*>(variable.c_str()));
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    measure.seconds = double(clock.nsecsElapsed()) / 1e9;
    measure.peakKb = usage.ru_maxrss;
    measure.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measure;
}

// Calls back on every paint event of the watched widget.
struct PaintFilter : QObject {
    std::function<void()> onPaint;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && onPaint)
            onPaint();
        return false;
    }
};

// Runs the event loop until the window has been painted once (at most two seconds), as a window
// on the screen has been before the user runs anything in it.
void waitForFirstPaint(QWidget& window) {
    PaintFilter filter;
    QEventLoop loop;
    filter.onPaint = [&] { QTimer::singleShot(0, &loop, &QEventLoop::quit); };
    window.installEventFilter(&filter);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    window.removeEventFilter(&filter);
}

// Runs the query in a grid view on its own session with the login, to the last row.
GridMeasure runGrid(AConnection* login, int dbType, const QString& prelude, const QString& query, long rows,
                    ToLastRow how) {
    HandOverState state;
    HandOverState::SetApplication(&state);
    GridMeasure measure;
    {
        // The view sits in a window, as in a frame of the program: a view switches its updates
        // off while it is busy, which a window of its own does not take back.
        QWidget window;
        window.resize(900, 600);
        CMyGridView view(&window);
        view.resize(window.size());
        view.SetInternalDBType(dbType);
        view.SetConnection(login, dbType);
        window.show();
        waitForFirstPaint(window);
        QEventLoop loop;
        auto run = [&](const QString& statement) {
            QObject::connect(&view, &CMyGridView::runFinished, &loop, &QEventLoop::quit,
                             Qt::SingleShotConnection);
            state.SetSqlStatementForBrowsing(statement);
            view.DeInitTheGrid(0);
            view.InitTheGrid(0, nullptr);
            loop.exec();
        };
        if (!prelude.isEmpty())
            run(prelude);

        TickGaps ticks;
        // Memory freed by an earlier run stays with the process and would be used again before
        // the resident size grows: the growth is measured from what is in use.
        malloc_trim(0);
        long before = ResidentKilobytes();
        long at100k = 0, at200k = 0, at900k = 0;
        const ProcessorTime cpuBefore = ProcessorTime::now();
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer sinceEnd;
        bool painted = false;
        PaintFilter filter;
        filter.onPaint = [&] {
            if (sinceEnd.isValid() && !painted) {
                painted = true;
                measure.paintAfterEndMs = double(sinceEnd.nsecsElapsed()) / 1e6;
                const auto sinceFirstRow = std::chrono::steady_clock::now() - view.FirstRowFetchedAt();
                measure.firstPaintMs = double(std::chrono::nanoseconds(sinceFirstRow).count()) / 1e6;
            }
        };
        view.GetGrid()->viewport()->installEventFilter(&filter);
        QObject::connect(&view, &CMyGridView::runFinished, [&] {
            sinceEnd.start();
            measure.executionGap = ticks.takeLongest();
        });
        auto rowsNow = [&] { return long(view.GetGrid()->GetRowCount() - 1); };
        QObject::connect(&view, &CMyGridView::rowsAppended, [&](int, bool more) {
            const long fetched = rowsNow();
            if (!at100k && fetched >= rows / 10)
                at100k = ResidentKilobytes();
            if (!at200k && fetched >= rows / 5)
                at200k = ResidentKilobytes();
            if (!at900k && fetched >= rows - rows / 10)
                at900k = ResidentKilobytes();
            if (!more)
                loop.quit();
            else if (how == ToLastRow::Scrolling)
                QTimer::singleShot(0, &view, [&] { view.GetNextData(int(fetched), int(fetched + 1), 0); });
        });
        run(query);
        if (view.GetMoreData()) {
            if (how == ToLastRow::End)
                view.GetNextData(0, 0, 1);
            else
                view.GetNextData(int(rowsNow()), int(rowsNow() + 1), 0);
        }
        if (view.GetMoreData() || view.GetThread())
            loop.exec();
        measure.seconds = double(clock.nsecsElapsed()) / 1e9;
        const ProcessorTime cpuAfter = ProcessorTime::now();
        measure.windowCpu = cpuAfter.thread - cpuBefore.thread;
        measure.otherCpu = (cpuAfter.process - cpuBefore.process) - measure.windowCpu;
        measure.appendGap = ticks.takeLongest();
        measure.rows = rowsNow();
        const long after = ResidentKilobytes();
        measure.growthKb = after - before;
        measure.early = at200k - at100k;
        measure.late = after - at900k;
        view.GetGrid()->viewport()->removeEventFilter(&filter);
    }
    HandOverState::SetApplication(nullptr);
    return measure;
}

void print(const char* system, const GridMeasure& grid, const Measure& plain, const ClientMeasure& client,
           const char* clientName, const GridMeasure& scrolled) {
    std::printf("%s\n", system);
    std::printf("  grid         %8.3f s  %ld rows  growth %ld kB (rows 100k-200k %ld kB, 900k-1M %ld kB, "
                "ratio %.2f)\n",
                grid.seconds, grid.rows, grid.growthKb, grid.early, grid.late,
                grid.early > 0 ? double(grid.late) / double(grid.early) : 0.0);
    std::printf("  processor time: window thread %.3f s, other threads %.3f s (by scrolling %.3f s, "
                "%.3f s)\n",
                grid.windowCpu, grid.otherCpu, scrolled.windowCpu, scrolled.otherCpu);
    std::printf(
        "  plain loop   %8.3f s  %ld rows   grid/plain %.2f (grid's own cost %.2f of the plain time)\n",
        plain.seconds, plain.rows, plain.seconds > 0 ? grid.seconds / plain.seconds : 0.0,
        plain.seconds > 0 ? (grid.seconds - plain.seconds) / plain.seconds : 0.0);
    std::printf(
        "  %-12s %8.3f s  peak memory %ld kB (exit %d)   grid/client %.2f   grid growth/client peak %.2f\n",
        clientName, client.seconds, client.peakKb, client.status,
        client.seconds > 0 ? grid.seconds / client.seconds : 0.0,
        client.peakKb > 0 ? double(grid.growthKb) / double(client.peakKb) : 0.0);
    std::printf("  first rows painted %.1f ms after the worker's first row (%.1f ms after the run's end "
                "reached the view)\n",
                grid.firstPaintMs, grid.paintAfterEndMs);
    std::printf("  longest 1 ms timer gap: %.1f ms while the statement ran, %.1f ms while rows were appended "
                "(less the waits for a processor: %.1f ms, %.1f ms)\n",
                grid.executionGap.wallMs, grid.appendGap.wallMs, grid.executionGap.ownMs,
                grid.appendGap.ownMs);
    const long blocks = (scrolled.rows + 99) / 100;
    std::printf(
        "  by scrolling %8.3f s  %ld rows  %.3f ms per block   scrolling/plain %.2f   scrolling/client "
        "%.2f\n",
        scrolled.seconds, scrolled.rows, blocks > 0 ? scrolled.seconds * 1e3 / double(blocks) : 0.0,
        plain.seconds > 0 ? scrolled.seconds / plain.seconds : 0.0,
        client.seconds > 0 ? scrolled.seconds / client.seconds : 0.0);
    std::printf(
        "  longest 1 ms timer gap while scrolling: %.1f ms while the statement ran, %.1f ms while rows "
        "were appended (less the waits for a processor: %.1f ms, %.1f ms)\n",
        scrolled.executionGap.wallMs, scrolled.appendGap.wallMs, scrolled.executionGap.ownMs,
        scrolled.appendGap.ownMs);
    const std::string path = std::string(system) + " grid End";
    BenchFigure::Ratio(path + " vs the plain loop", grid.seconds, plain.seconds, 1.5);
    BenchFigure::Ratio(path + " vs " + clientName, grid.seconds, client.status == 0 ? client.seconds : 0, 2);
}

void benchPostgreSQL(long rows) {
    const auto server = ReadBenchServer(QStringLiteral("postgresql"));
    if (!server) {
        std::printf("postgresql: no settings; run scripts/test-servers start\n");
        return;
    }
    APostgreSQLConnection login;
    QString user = server->user, password = server->password, host = server->host, port = server->port,
            database = server->database;
    if (login.connect(&user, &password, &host, &port, &database) != 0) {
        std::printf("postgresql: %s\n", qPrintable(login.GetError()));
        return;
    }
    const QString query = pgQuery(rows);
    const GridMeasure grid = runGrid(&login, DbType::PostgreSQL, QString(), query, rows, ToLastRow::End);
    // The grid asks for every remaining row in blocks of this size after End.
    const Measure plain = pgPlain(login.GetPGConnection(), query, APostgreSQLCursor::FetchToEndBlockRows);
    const ClientMeasure client =
        runClient({"psql", "-X", "-A", "-t", "-q", "-h", host.toStdString(), "-p", port.toStdString(), "-U",
                   user.toStdString(), "-d", database.toStdString(), "-c", query.toStdString()},
                  {"PGPASSWORD=" + password.toStdString()});
    const GridMeasure scrolled =
        runGrid(&login, DbType::PostgreSQL, QString(), query, rows, ToLastRow::Scrolling);
    print("PostgreSQL", grid, plain, client, "psql", scrolled);
}

void benchMariaDB(long rows) {
    const auto server = ReadBenchServer(QStringLiteral("mariadb"));
    if (!server) {
        std::printf("mariadb: no settings; run scripts/test-servers start\n");
        return;
    }
    AMySqlConnection login;
    QString host = server->host, user = server->user, password = server->password, port = server->port;
    if (login.connect(&host, &user, &password, &port)) {
        std::printf("mariadb: %s\n", qPrintable(login.GetError()));
        return;
    }
    const QString query = mariaQuery(rows);
    // The grid's session keeps the database of a USE for the next statement.
    const QString use = QStringLiteral("USE `%1`").arg(server->database);
    const GridMeasure grid = runGrid(&login, DbType::MySql, use, query, rows, ToLastRow::End);
    mysql_select_db(login.GetMySqlConnection(), server->database.toUtf8().constData());
    const Measure plain = mariaPlain(login.GetMySqlConnection(), query);
    // The password goes through an option file only this user can read, never the command line.
    QTemporaryDir folder;
    const QString options = folder.filePath(QStringLiteral("client.cnf"));
    const int file = ::open(options.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QByteArray text = "[client]\npassword=" + password.toUtf8() + "\n";
    if (file < 0 || ::write(file, text.constData(), std::size_t(text.size())) != text.size()) {
        std::printf("mariadb: the option file cannot be written\n");
        return;
    }
    ::close(file);
    const ClientMeasure client =
        runClient({"mariadb", "--defaults-extra-file=" + options.toStdString(), "--quick", "--batch",
                   "--skip-column-names", "-h", host.toStdString(), "-P", port.toStdString(), "-u",
                   user.toStdString(), server->database.toStdString(), "-e", query.toStdString()},
                  {});
    const GridMeasure scrolled = runGrid(&login, DbType::MySql, use, query, rows, ToLastRow::Scrolling);
    print("MariaDB", grid, plain, client, "mariadb", scrolled);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const long rows = argc > 1 ? std::max(1000L, std::atol(argv[1])) : 1000000L;
    std::printf("%ld rows of %d columns\n", rows, Columns);
    benchPostgreSQL(rows);
    benchMariaDB(rows);
    return 0;
}
