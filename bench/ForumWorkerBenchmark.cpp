// The forum's statements on the worker of the forum's connection, against the MariaDB test
// server's forums: "forum list" lists a topic over both forums, "forum post" sends a reply. Each
// runs once with the table it needs locked 3 s by a second session, for the longest time the
// window's thread went without turning its event loop meanwhile (target <= 50 ms), and five
// times without the lock, the median against the same work done in line on the window's thread as
// the forum did before: the same statements, the account read from the settings before a post,
// the list's rows put in and repainted after a listing (target <= 1.2 x). The window's thread sleeps in its event
// loop while it waits, as the program's does, and a listing is measured until the list has drawn
// its rows, as the in-line one is; each run starts once the window has handled what the run
// before left it.
#include "BenchFigure.h"
#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/ForumAccounts.h"
#include "KnowledgeBase/ForumPosting.h"
#include "KnowledgeBase/ForumSending.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumSettings.h"
#include "KnowledgeBase/ForumThreads.h"
#include "OffscreenBench.h"
#include "Settings/ARegKey.h"
#include "Shell/ForumWindows.h"
#include "Tree/HandOverState.h"
#include "TreeBenchTiming.h"
#include "platform/PasswordProtection.h"

#include <QEvent>
#include <QMdiArea>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace TreeBench;

constexpr int HeldMs = 3000;
const QString Topic = QStringLiteral("Oracle");
const QString ReplyThread = QStringLiteral("101");
const QString ReplyBoard = QStringLiteral("4");
const QString Account = QStringLiteral("md5user");
const QString AccountPassword = QStringLiteral("md5-secret");

struct ForumServer {
    QString host, port, user, password, makerDatabase, secondDatabase, caFile;
    QString adminUser, adminPassword;
};

bool ReadServer(ForumServer& server) {
    const QString path = QStringLiteral(KORVANE_SOURCE_DIR "/build/test-servers/servers.ini");
    QSettings file(path, QSettings::IniFormat);
    if (!file.childGroups().contains(QStringLiteral("forum")))
        return false;
    auto text = [&file](const char* key) { return file.value(QLatin1String(key)).toString(); };
    server = {text("forum/host"),     text("forum/port"),           text("forum/user"),
              text("forum/password"), text("forum/maker_database"), text("forum/second_database"),
              text("forum/ca_file"),  text("mariadb/admin_user"),   text("mariadb/admin_password")};
    return !server.host.isEmpty();
}

// Both forums of the program's settings at the test server, over TLS.
void PointForums(const ForumServer& server) {
    const QString key = ForumSettings::keyName() + QLatin1Char('\\');
    for (const auto& [subKey, database] : {std::pair{ForumSettings::makerSubKey(), server.makerDatabase},
                                           std::pair{ForumSettings::secondSubKey(), server.secondDatabase}}) {
        const QString path = key + subKey;
        RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Host"), server.host);
        RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Port"), server.port);
        RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("User"), server.user);
        RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Password"),
                       PasswordProtection::protect(server.password));
        RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Database"), database);
        RegWriteNumber(HKEY_LOCAL_MACHINE, path, QStringLiteral("NeedInternet"), 0);
        RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("TlsCaFile"), server.caFile);
        RegWriteNumber(HKEY_LOCAL_MACHINE, path, QStringLiteral("AllowPlain"), 0);
    }
    RegWriteString(HKEY_LOCAL_MACHINE, key + ForumSettings::secondSubKey(), QStringLiteral("Alias"),
                   QStringLiteral("SecondForum"));
}

// The second session that holds the tables locked, as another program would.
class Locker {
public:
    explicit Locker(const ForumServer& server) {
        QString host = server.host, user = server.adminUser, password = server.adminPassword,
                port = server.port;
        m_connected = !m_session.connect(&host, &user, &password, &port);
    }
    bool Connected() const { return m_connected; }
    bool Run(const QString& statement) {
        QString text = statement;
        AMySqlCursor cursor(&m_session, &text, 0);
        const bool ran = cursor.execute() == 0;
        cursor.close();
        return ran;
    }
    // Locks the tables now and frees them after the hold.
    bool LockFor(const QString& tables, int milliseconds) {
        if (!Run(QStringLiteral("LOCK TABLES ") + tables))
            return false;
        QTimer::singleShot(milliseconds, [this] { Run(QStringLiteral("UNLOCK TABLES")); });
        return true;
    }

private:
    AMySqlConnection m_session;
    bool m_connected = false;
};

struct WorkClass {
    const char* name;
    // The tables a second session holds locked.
    QString locked;
    // Gives the work on the window's machinery; done once it answered.
    std::function<void()> give;
    std::function<bool()> done;
    // The same statements sent in line.
    std::function<void()> inLine;
    // The answer was not the work's result (a text no forum took): nothing of it is measured.
    std::function<bool()> failed;
};

// Counts the paints of the list while it reads nothing: those of the rows of the listing that
// ended, not the busy text's while it reads.
class RowsDrawn final : public QObject {
public:
    explicit RowsDrawn(AForumThreadList& list) : m_list(list) {
        list.GetReportCtrl().viewport()->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_list.IsReading()) {
            ++paints;
        }
        return false;
    }

private:
    AForumThreadList& m_list;
};

// Before each run the window handles what the last one left it (the paint of the rows a listing
// put in), as it does before the user's next command: a run's figure holds its own window work.
void SettleWindow() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

double InLineMs(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

void Measure(const WorkClass& work, Locker& locker) {
    if (!locker.LockFor(work.locked, HeldMs)) {
        BenchFigure::NotMeasured(std::string(work.name) + " stall", 50, "ms",
                                 "the tables could not be locked");
        return;
    }
    SettleWindow();
    const Sample held = TreeBench::Measure(work.give, work.done, Waiting::Sleeping);
    if (work.failed && work.failed()) {
        BenchFigure::NotMeasured(std::string(work.name) + " stall", 50, "ms", "the work failed");
        BenchFigure::NotMeasured(std::string(work.name) + " time", 1.2, "x", "the work failed");
        return;
    }
    std::printf(
        "%-11s held %d ms: %8.1f ms, longest stall %6.1f ms (target <= 50), on the CPU at most %6.1f ms\n",
        work.name, HeldMs, held.totalMs, held.stallMs, held.busyStallMs);
    // The lock is taken just before the clock starts; a work that ends well before it lapses was
    // not held by it.
    if (held.totalMs < HeldMs * 0.9)
        BenchFigure::NotMeasured(std::string(work.name) + " stall", 50, "ms",
                                 "the lock did not hold the work");
    else
        BenchFigure::Milliseconds(std::string(work.name) + " stall", held.stallMs, 50);
    std::vector<double> plain;
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        SettleWindow();
        plain.push_back(InLineMs(work.inLine));
        SettleWindow();
        times.push_back(TreeBench::Measure(work.give, work.done, Waiting::Sleeping).totalMs);
        if (work.failed && work.failed()) {
            BenchFigure::NotMeasured(std::string(work.name) + " time", 1.2, "x", "the work failed");
            return;
        }
    }
    const double median = Median(times), baseline = Median(plain);
    std::printf("%-11s undelayed: median %.1f ms against %.1f ms in line\n", work.name, median, baseline);
    BenchFigure::Ratio(std::string(work.name) + " time", median, baseline, 1.2);
}

int Run() {
    ForumServer server;
    if (!ReadServer(server)) {
        std::printf("forum: no test server settings (start scripts/test-servers)\n");
        return 1;
    }
    PointForums(server);
    Locker locker(server);
    if (!locker.Connected() ||
        !ForumAccounts::SaveRegisteredDatas(QStringLiteral("KorvaneSQL"), Account, AccountPassword)) {
        std::printf("forum: the administrator's session or the account could not be had\n");
        return 1;
    }
    HandOverState state;
    HandOverState::SetApplication(&state);
    QMdiArea area;
    area.resize(1100, 700);
    area.show();
    if (!ForumWindows::OpenForumWindow(&area))
        return 1;
    auto* window = qobject_cast<AForumChildFrame*>(area.subWindowList().value(0));
    AForumThreadList* list = window != nullptr ? window->GetThreadList() : nullptr;
    if (list == nullptr)
        return 1;
    while (list->IsReading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    list->SetActualForum(Topic);
    const std::shared_ptr<ForumSet> forums = list->GetForumClasses();
    // The in-line sends go on connections of their own, as the forum's did.
    const std::shared_ptr<ForumSet> inLine = ForumSet::FromSettings();
    for (int i = 0; i < forums->Count(); ++i) {
        if (forums->ConnectedConnection(i) == nullptr || !inLine->ConnectForum(i, [] { return 1; }) ||
            inLine->ConnectedConnection(i) == nullptr) {
            std::printf("forum: forum %d is not connected\n", i);
            return 1;
        }
    }
    const ForumPosting::Post post{ReplyBoard, QStringLiteral("Re: bench"), 0, QStringLiteral("a reply"),
                                  Account};

    // The list has drawn the rows of the listing that ended.
    RowsDrawn drawn(*list);
    const auto listDrawn = [list, &drawn] { return !list->IsReading() && drawn.paints > 0; };
    std::optional<ForumSending> sending;
    bool answered = false;
    bool sent = false;
    QObject context;
    const WorkClass classes[] = {
        {"forum list",
         QStringLiteral("korvane_forum2.thread WRITE, korvane_forum.thread WRITE"),
         [list, &drawn] {
             drawn.paints = 0;
             list->FullRefresh();
         },
         listDrawn,
         [&inLine, list] {
             std::vector<ForumThreads::Row> rows;
             for (int i = 0; i < inLine->Count(); ++i) {
                 auto listing = ForumThreads::ListForum(*inLine, i, Topic, 30);
                 std::move(listing.rows.begin(), listing.rows.end(), std::back_inserter(rows));
             }
             // The list takes its rows and repaints with them, as after every listing.
             list->ShowListing(std::move(rows));
             list->GetReportCtrl().viewport()->repaint();
         },
         {}},
        {"forum post", QStringLiteral("korvane_forum.thread WRITE"),
         [&] {
             answered = sent = false;
             sending = ForumSending::Reply(forums, 1, ReplyThread, ReplyBoard);
             sending->Send({post.headline, 0, post.text}, {&context, nullptr, QStringLiteral("bench")},
                           [&answered, &sent](const ForumSending::Result& result, bool) {
                               answered = true;
                               sent = !result.sentTo.isEmpty();
                           });
         },
         [&answered] { return answered; },
         [&] {
             AMySqlConnection& connection = *inLine->ConnectedConnection(1);
             // The stored account, read and checked before the text goes.
             const auto account = ForumAccounts::Read(QStringLiteral("KorvaneSQL"));
             ForumAccounts::CheckAccount(connection, server.makerDatabase, account->user, account->password);
             ForumPosting::SendReply(connection, server.makerDatabase, ReplyThread, post);
         },
         [&sent] { return !sent; }},
    };
    for (const WorkClass& work : classes)
        Measure(work, locker);
    area.closeAllSubWindows();
    HandOverState::SetApplication(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Run);
}
