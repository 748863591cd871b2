// The Oracle lock manager on a busy instance, on the scripted client with 1 ms before each execute
// answers: 2,000 locks over 1,000 resources, 500 of them waited for, on 300 objects. Times a
// Refresh until the window has painted its rows against the lock list alone, fetched through the
// cursor with the same delay (target 3 x); then the session manager listing 5,000 sessions
// against the session list alone (target 1.5 x).
#include "DBUtilities/OracleSessionStatements.h"
#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Lockmanagement/ALockView.h"
#include "OffscreenBench.h"
#include "OracleBenchLogin.h"
#include "Sessionmanagement/ASessionView.h"
#include "TreeBenchTiming.h"
#include "platform/CommandIds.h"

#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>
#include <string>

namespace {

using namespace FakeOracle;

constexpr int Resources = 1000;
constexpr int Waited = 500;
constexpr int Objects = 300;
constexpr int Sessions = 5000;
constexpr unsigned DelayMs = 1;
// Refreshes a figure is the median of, each after its own baseline.
constexpr int Runs = 11;

void ScriptLocks() {
    std::vector<Row> locks;
    std::vector<Row> waited;
    for (int resource = 0; resource < Resources; ++resource) {
        const std::string id1 = std::to_string(100000 + resource);
        const std::string object = std::to_string(1 + resource % Objects);
        const bool isWaited = resource < Waited;
        locks.push_back({"SCOTT", "oracle", std::to_string(10 + resource), "ACTIVE", "TX",
                         isWaited ? "Exclusive" : "Row Share", "None", " ", " ", " ", id1, "0", "sqlplus",
                         "korvane", object});
        locks.push_back({"HR", "oracle", std::to_string(2000 + resource), "ACTIVE", "TX",
                         isWaited ? "None" : "Row Share", isWaited ? "Exclusive" : "None", " ", " ", " ", id1,
                         "0", "sqlplus", "korvane", object});
        if (isWaited) {
            waited.push_back({id1, "0"});
        }
    }
    std::vector<Column> columns;
    for (const char* name :
         {"USERNAME", "OSUSER", "SID", "STATUS", "LOCK_TYPE", "MODE_HELD", "MODE_REQUESTED", "OBJECT_NAME",
          "OBJECT_OWNER", "OBJECT_TYPE", "RESOURCE_ID1", "RESOURCE_ID2", "PROGRAM", "MACHINE", "OBJECT_ID"}) {
        columns.push_back({name});
    }
    everySession()
        .on(OracleSessionStatements::LockList().toStdString())
        .columns(columns)
        .rows(locks)
        .delayExecute(DelayMs);
    everySession()
        .on(OracleSessionStatements::WaitedResources().toStdString())
        .columns({{"ID1"}, {"ID2"}})
        .rows(waited)
        .delayExecute(DelayMs);
    std::vector<Row> objects;
    for (int object = 1; object <= Objects; ++object) {
        objects.push_back({std::to_string(object), "SCOTT", "EMP" + std::to_string(object), "TABLE"});
    }
    everySession()
        .on(OracleSessionStatements::LockedObjects().toStdString())
        .columns({{"OBJECT_ID"}, {"OWNER"}, {"OBJECT_NAME"}, {"OBJECT_TYPE"}})
        .rows(objects)
        .delayExecute(DelayMs);
}

void ScriptSessions() {
    std::vector<Row> sessions;
    for (int sid = 1; sid <= Sessions; ++sid) {
        sessions.push_back({std::to_string(sid), "SCOTT", sid % 3 == 0 ? "ACTIVE" : "INACTIVE", "DEDICATED",
                            "SCOTT", "korvane", "pts/1", "sqlplus", "USER"});
    }
    std::vector<Column> columns;
    for (const char* name :
         {"SID", "USERNAME", "STATUS", "SERVER", "SCHEMANAME", "MACHINE", "TERMINAL", "PROGRAM", "TYPE"}) {
        columns.push_back({name});
    }
    everySession()
        .on(OracleSessionStatements::SessionList().toStdString())
        .columns(columns)
        .rows(sessions)
        .delayExecute(DelayMs);
}

// The statement alone: executed and every row fetched into text.
TreeBench::Sample Fetched(AOracleConnection& connection, const QString& statement, int columns) {
    return TreeBench::Measure(
        [&] {
            QString text = statement;
            AOracleCursor cursor(&connection, &text, 0);
            std::vector<QString> buffers(static_cast<std::size_t>(columns));
            for (QString& buffer : buffers) {
                cursor.describeSelect(&connection, &buffer);
            }
            if (cursor.execute() == 0) {
                int code = 0;
                while ((code = cursor.fetch()) == 0 || code == 1405) {
                }
            }
            cursor.close();
        },
        [] { return true; });
}

// Notes when the list has first been shown holding every row: once the window's paint that
// began with the list's has ended and been put on the screen. Later work of the same turn of the
// event loop (such as freeing the rows the Refresh took out) comes after it.
class PaintWatch : public QObject {
public:
    PaintWatch(CReportCtrl& report, int rows) : m_report(report), m_rows(rows) {
        report.viewport()->installEventFilter(this);
        m_clock.start();
    }
    double shownMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_report.viewport() && event->type() == QEvent::Paint &&
            m_report.GetItemCount() == m_rows && !m_painting) {
            m_painting = true;
            // Delivered once the paint beginning here has ended, before what that paint posts.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            shownMs = double(m_clock.nsecsElapsed()) / 1e6;
            return true;
        }
        return QObject::event(event);
    }

private:
    CReportCtrl& m_report;
    int m_rows;
    bool m_painting = false;
    QElapsedTimer m_clock;
};

// The window as the user has it before the first Refresh: its first listing painted, with what
// showing the window left to paint (another window's repaint as this one takes the focus).
void WaitShown(AConnectionReportView& view, int rows) {
    PaintWatch watch(view.GetReportCtrl(), rows);
    TreeBench::TurnUntil([&] { return !view.Working() && watch.shownMs >= 0; });
}

// A Refresh of the window until every row is in the list and the window has shown them.
TreeBench::Sample Refreshed(AConnectionReportView& view, int rows) {
    // What the window had left to do before the user's next click.
    QCoreApplication::processEvents();
    PaintWatch watch(view.GetReportCtrl(), rows);
    TreeBench::Sample sample =
        TreeBench::Measure([&] { view.OnCommand(CommandId::Refresh); }, [&] { return watch.shownMs >= 0; });
    sample.totalMs = watch.shownMs;
    return sample;
}

void Compare(const char* what, AConnectionReportView& view, int rows, AOracleConnection& connection,
             const QString& statement, int columns, double target) {
    std::vector<TreeBench::Sample> window;
    std::vector<double> alone;
    for (int run = 0; run < Runs; ++run) {
        alone.push_back(Fetched(connection, statement, columns).totalMs);
        window.push_back(Refreshed(view, rows));
    }
    const double base = TreeBench::Median(alone);
    TreeBench::Print(what, window, base, target, 1);
    std::printf("baseline (the list statement alone, fetched): %.1f ms\n", base);
}

int Run() {
    reset();
    ScriptLocks();
    ScriptSessions();
    OracleBenchLogin login;
    if (!login.LogOn()) {
        std::fprintf(stderr, "no logon\n");
        return 1;
    }
    AOracleConnection& connection = login.connection;

    ALockView locks;
    locks.resize(1000, 700);
    locks.show();
    locks.OnInitialUpdate();
    WaitShown(locks, 2 * Resources);
    Compare("lock manager Refresh, 2,000 locks over 1,000 resources, 500 waited for, 300 objects", locks,
            2 * Resources, connection, OracleSessionStatements::LockList(), 15, 3.0);

    ASessionView sessions;
    sessions.resize(1000, 700);
    sessions.show();
    sessions.OnInitialUpdate();
    WaitShown(sessions, Sessions);
    Compare("session manager Refresh, 5,000 sessions", sessions, Sessions, connection,
            OracleSessionStatements::SessionList(), 9, 1.5);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Run);
}
