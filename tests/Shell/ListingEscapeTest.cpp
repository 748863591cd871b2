#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "ShellFixture.h"
#include "StartedApp.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeListingLane.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <semaphore>
#include <thread>
#include <utility>

namespace {

// Stands for the server of the started program's listings: a break is noted where the server
// would see it.
struct Server {
    std::atomic<bool> broken{false};
};

class ServerSession : public CatalogSession {
public:
    explicit ServerSession(Server& server) : m_server(server) {}
    bool run(const QString&, int, const RowSink&, QString&) override { return true; }
    QString literal(const QString& value) override { return value; }
    bool reserve() override { return true; }
    void release() override {}
    void cancel() override { m_server.broken.store(true); }

private:
    Server& m_server;
};

class Rows : public TreeListingLane::Listener {
public:
    void ListingBlock(std::deque<TreeFamilyChild>& children) override {
        if (std::exchange(count, count + int(children.size())) == 0 && atFirstBlock) {
            atFirstBlock();
        }
    }
    void ListingEnded(bool ok, bool cancelled, const QString&) override {
        ended = true;
        endedOk = ok;
        endedCancelled = cancelled;
    }
    std::function<void()> atFirstBlock;
    int count = 0;
    bool ended = false;
    bool endedOk = false;
    bool endedCancelled = false;
};

constexpr auto Bound = std::chrono::seconds(20);

class ListingEscape : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        app = std::make_unique<StartedApp>(QStringList{});
        ASSERT_TRUE((*app)->InitInstance());
    }
    void TearDown() override {
        TreeListingLane::Close(connection);
        if ((*app)->GetMainFrame() != nullptr) {
            (*app)->GetMainFrame()->close();
        }
        app->end();
    }

    int connectionKey = 0;
    const AConnection* connection = reinterpret_cast<const AConnection*>(&connectionKey);
    std::unique_ptr<StartedApp> app;
    Server server;
};

// A box that a timer opens while the listing's rows go in runs its own loop: the listing's later
// turns go on inside it, and the listing is in and ended while the box is still open. The timer
// is due right behind the listing's next turn, so that it would fire inside that turn if the turn
// let the window's events through.
TEST_F(ListingEscape, ABoxOpenedDuringAListingsTurnDoesNotHoldItsLaterTurns) {
    Rows rows;
    std::binary_semaphore boxOpen(0);
    bool endedWhileOpen = false;
    const auto openBox = [&] {
        QDialog box((*app)->GetMainFrame());
        QElapsedTimer open;
        open.start();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &box, [&] {
            if (rows.ended || open.elapsed() > std::chrono::milliseconds(Bound).count()) {
                box.reject();
            }
        });
        watch.start(10);
        boxOpen.release();
        box.exec();
        endedWhileOpen = rows.ended;
    };
    rows.atFirstBlock = [&] {
        // The turn outlasts its share, so the rest waits for the lane's timer; the box's timer is
        // started after it, once this turn is over.
        QMetaObject::invokeMethod(
            qApp, [&] { QTimer::singleShot(0, qApp, openBox); }, Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    const bool started = TreeListingLane::Of(connection)
                             .Start(&rows, std::make_unique<ServerSession>(server),
                                    [&](CatalogSession&, const TreeListingLane::Emit& handOver, QString&) {
                                        for (int row = 1; row <= 1000; ++row) {
                                            handOver({{}, QString::number(row)});
                                        }
                                        // The listing goes on until the box is open.
                                        return boxOpen.try_acquire_for(Bound);
                                    });
    ASSERT_TRUE(started);
    ASSERT_TRUE(WaitFor([&rows] { return rows.ended; }, 2 * 20000));
    EXPECT_TRUE(endedWhileOpen) << "the box held the listing's turns";
    EXPECT_TRUE(rows.endedOk);
    EXPECT_EQ(rows.count, 1000);
    EXPECT_FALSE(server.broken.load());
}

// Escape pressed in the main window while rows keep coming breaks the listing at the server.
TEST_F(ListingEscape, EscapeInTheMainWindowBreaksALongListingAtTheServer) {
    Rows rows;
    const bool started =
        TreeListingLane::Of(connection)
            .Start(&rows, std::make_unique<ServerSession>(server),
                   [this](CatalogSession&, const TreeListingLane::Emit& handOver, QString&) {
                       const auto until = std::chrono::steady_clock::now() + Bound;
                       for (int row = 1; !server.broken.load() && std::chrono::steady_clock::now() < until;
                            ++row) {
                           if (!handOver({{}, QString::number(row)})) {
                               break;
                           }
                           std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       }
                       return true;
                   });
    ASSERT_TRUE(started);
    ASSERT_TRUE(WaitFor([&rows] { return rows.count > 0; }));
    QTest::keyClick((*app)->GetMainFrame(), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&rows] { return rows.ended; }));
    EXPECT_TRUE(server.broken.load()) << "the listing was broken at the server";
    EXPECT_TRUE(rows.endedCancelled);
    EXPECT_FALSE(rows.endedOk);
}

} // namespace
