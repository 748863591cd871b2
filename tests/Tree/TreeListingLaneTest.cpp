#include "Tree/TreeListingLane.h"

#include "CountedItem.h"
#include "Shell/ShellFixture.h"
#include "Tree/ARegisteredElements.h"
#include "Tree/DetachedItemDisposal.h"
#include "platform/EscapeKey.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QTreeWidgetItem>
#include <atomic>
#include <gtest/gtest.h>
#include <semaphore>
#include <thread>
#include <utility>

namespace {

// A session whose statements the work itself answers.
class NoSession : public CatalogSession {
public:
    bool run(const QString&, int, const RowSink&, QString&) override { return true; }
    QString literal(const QString& value) override { return value; }
    bool reserve() override { return true; }
    void release() override {}
    void cancel() override {}
};

class RecordingListener : public TreeListingLane::Listener {
public:
    void ListingBlock(std::deque<TreeFamilyChild>& children) override {
        for (const TreeFamilyChild& child : children) {
            titles << child.title;
        }
    }
    void ListingEnded(bool ok, bool, const QString&) override {
        ++ended;
        endedOk = ok;
    }
    QStringList titles;
    int ended = 0;
    bool endedOk = false;
};

// An escape probe that lets the window's events through makes the drain that asks it meet the
// drains the worker posts meanwhile: the rows go in once, in order, and the listing ends once.
TEST(TreeListingLane, ADrainThatRunsTheEventLoopMeetsTheNextOne) {
    NoSession connectionKey;
    const auto* connection = reinterpret_cast<const AConnection*>(&connectionKey);
    std::binary_semaphore rest(0);
    bool released = false;
    const EscapeKey::Probe previous = EscapeKey::setProbe([&] {
        if (!std::exchange(released, true)) {
            rest.release();
            // The worker hands the rest over and ends while the window's events are let through.
            QThread::msleep(100);
        }
        QCoreApplication::processEvents();
        return false;
    });
    RecordingListener listener;
    TreeListingLane& lane = TreeListingLane::Of(connection);
    const bool started =
        lane.Start(&listener, std::make_unique<NoSession>(),
                   [&rest](CatalogSession&, const TreeListingLane::Emit& handOver, QString&) {
                       handOver({{}, QStringLiteral("first")});
                       rest.acquire();
                       for (int row = 2; row <= 500; ++row) {
                           handOver({{}, QString::number(row)});
                       }
                       return true;
                   });
    ASSERT_TRUE(started);
    EXPECT_TRUE(WaitFor([&listener] { return listener.ended != 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.ended, 1);
    EXPECT_TRUE(listener.endedOk);
    ASSERT_EQ(listener.titles.size(), 500);
    EXPECT_EQ(listener.titles.first(), QStringLiteral("first"));
    EXPECT_EQ(listener.titles.last(), QStringLiteral("500"));
    EXPECT_FALSE(lane.Busy());
    TreeListingLane::Close(connection);
    EscapeKey::setProbe(previous);
}

// A listener slow enough that each turn of the drain puts in one block; while it works the worker
// hands over the next block's rows, as a server's rows keep coming in, so that a turn always
// finds rows waiting. It notes how often the window's own timer had run when each block came.
class SlowListener : public RecordingListener {
public:
    void ListingBlock(std::deque<TreeFamilyChild>& children) override {
        RecordingListener::ListingBlock(children);
        ticksAtBlock.push_back(*ticks);
        if (atBlock) {
            atBlock();
        }
        nextRows.release();
        rowsHanded.acquire();
        QThread::msleep(10);
    }
    const int* ticks = nullptr;
    std::vector<int> ticksAtBlock;
    std::function<void()> atBlock;
    std::counting_semaphore<> nextRows{0};
    std::counting_semaphore<> rowsHanded{0};
};

// A timer of the window's own that counts its ticks.
struct WindowTimer {
    WindowTimer() {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
    }
    QTimer timer;
    int ticks = 0;
};

// Starts a listing that hands over a first row, then a block of 200 rows each time the listener
// puts a block in.
bool StartStreamingListing(const AConnection* connection, SlowListener& listener, int blocks) {
    return TreeListingLane::Of(connection)
        .Start(&listener, std::make_unique<NoSession>(),
               [&listener, blocks](CatalogSession&, const TreeListingLane::Emit& handOver, QString&) {
                   handOver({{}, QStringLiteral("first")});
                   for (int block = 0; block < blocks; ++block) {
                       listener.nextRows.acquire();
                       for (int row = 0; row < 200; ++row) {
                           handOver({{}, QString::number(row)});
                       }
                       listener.rowsHanded.release();
                   }
                   listener.rowsHanded.release();
                   return true;
               });
}

// While the worker hands rows over during the window's turns, the turns it asks for and the
// turns the drain asks for itself are one: the window's timers run between any two.
TEST(TreeListingLane, TheWindowsTimersRunBetweenAnyTwoTurnsOfTheDrain) {
    NoSession connectionKey;
    const auto* connection = reinterpret_cast<const AConnection*>(&connectionKey);
    WindowTimer windowTimer;
    windowTimer.timer.start(1);
    SlowListener listener;
    listener.ticks = &windowTimer.ticks;
    constexpr int Blocks = 10;
    ASSERT_TRUE(StartStreamingListing(connection, listener, Blocks));
    EXPECT_TRUE(WaitFor([&listener] { return listener.ended != 0; }));
    ASSERT_EQ(listener.titles.size(), 1 + Blocks * 200);
    ASSERT_GT(listener.ticksAtBlock.size(), std::size_t(Blocks));
    for (std::size_t block = 1; block < listener.ticksAtBlock.size(); ++block) {
        EXPECT_GT(listener.ticksAtBlock[block], listener.ticksAtBlock[block - 1]) << "block " << block;
    }
    TreeListingLane::Close(connection);
}

// Rows that come in the last moments of a long turn of the window's own (a refresh removing the
// old children) go in only after the window's timers have run, when the turn asks for it.
TEST(TreeListingLane, RowsAfterALongWindowTurnWaitForTheWindowsTimers) {
    NoSession connectionKey;
    const auto* connection = reinterpret_cast<const AConnection*>(&connectionKey);
    WindowTimer windowTimer;
    SlowListener listener;
    listener.ticks = &windowTimer.ticks;
    listener.rowsHanded.release(1000);
    std::binary_semaphore answer(0);
    std::atomic<bool> handed{false};
    TreeListingLane& lane = TreeListingLane::Of(connection);
    ASSERT_TRUE(lane.Start(&listener, std::make_unique<NoSession>(),
                           [&](CatalogSession&, const TreeListingLane::Emit& handOver, QString&) {
                               answer.acquire();
                               for (int row = 0; row < 200; ++row) {
                                   handOver({{}, QString::number(row)});
                               }
                               handed.store(true);
                               return true;
                           }));
    // The window's own long turn: its timer falls due, and the rows come at the end of it.
    windowTimer.timer.start(1);
    QThread::msleep(5);
    answer.release();
    while (!handed.load()) {
        std::this_thread::yield();
    }
    lane.DrainAfterWindowTurn();
    const int ticksAtTurnEnd = windowTimer.ticks;
    EXPECT_TRUE(WaitFor([&listener] { return listener.ended != 0; }));
    ASSERT_FALSE(listener.ticksAtBlock.empty());
    EXPECT_GT(listener.ticksAtBlock.front(), ticksAtTurnEnd);
    EXPECT_EQ(listener.titles.size(), 200);
    TreeListingLane::Close(connection);
}

// The old children a refresh hands to the disposal wait while the new rows go in, and go after.
TEST(TreeListingLane, DetachedItemsAreFreedOnlyInTurnsWithoutRowsToPutIn) {
    NoSession connectionKey;
    const auto* connection = reinterpret_cast<const AConnection*>(&connectionKey);
    int ticks = 0;
    int deleted = 0;
    std::vector<int> deletedAtBlock;
    SlowListener listener;
    listener.ticks = &ticks;
    listener.atBlock = [&] { deletedAtBlock.push_back(deleted); };
    ARegisteredElements elements;
    DetachedItemDisposal disposal(elements);
    ASSERT_TRUE(StartStreamingListing(connection, listener, 10));
    // The first row is in: the listing streams from now on.
    ASSERT_TRUE(WaitFor([&listener] { return !listener.titles.isEmpty(); }));
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < 9000; ++i) {
        items.append(new CountedItem(&deleted));
    }
    disposal.Dispose(items);
    EXPECT_TRUE(WaitFor([&listener] { return listener.ended != 0; }));
    ASSERT_GT(deletedAtBlock.size(), 10u);
    EXPECT_EQ(deletedAtBlock.back(), 0) << "nothing was freed while the rows went in";
    EXPECT_TRUE(WaitFor([&deleted] { return deleted == 9000; }));
    TreeListingLane::Close(connection);
}

// A session whose listing hangs at the server until the test lets it go; a break is noted and
// does not end the wait, as with a server that does not answer.
class HangingSession : public NoSession {
public:
    void cancel() override { cancelled.store(true); }
    std::atomic<bool> cancelled{false};
};

struct HangingListing {
    HangingListing() : connection(reinterpret_cast<const AConnection*>(&connectionKey)) {
        auto hanging = std::make_unique<HangingSession>();
        session = hanging.get();
        started = TreeListingLane::Of(connection)
                      .Start(&listener, std::move(hanging),
                             [this](CatalogSession&, const TreeListingLane::Emit& handOver, QString&) {
                                 handOver({{}, QStringLiteral("before the wait")});
                                 answer.acquire();
                                 handOver({{}, QStringLiteral("after the wait")});
                                 workerEnded.store(true);
                                 return true;
                             });
    }
    // A test that failed early lets the worker end before the listing goes.
    ~HangingListing() {
        Answer();
        WaitFor([this] { return workerEnded.load(); });
        TreeListingLane::Close(connection);
    }
    void Answer() {
        if (!std::exchange(answered, true)) {
            answer.release();
        }
    }
    NoSession connectionKey;
    const AConnection* connection;
    RecordingListener listener;
    HangingSession* session = nullptr;
    std::binary_semaphore answer{0};
    bool answered = false;
    std::atomic<bool> workerEnded{false};
    bool started = false;
};

// The old children wait for the whole listing, also while the window has put in every row that
// came and the server still works on the next: they go once it has ended.
TEST(TreeListingLane, DetachedItemsWaitWhileAListingWaitsForTheServer) {
    HangingListing listing;
    ASSERT_TRUE(listing.started);
    ASSERT_TRUE(WaitFor([&listing] { return !listing.listener.titles.isEmpty(); }));
    ARegisteredElements elements;
    DetachedItemDisposal disposal(elements);
    int deleted = 0;
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < 9000; ++i) {
        items.append(new CountedItem(&deleted));
    }
    disposal.Dispose(items);
    // A turn queued behind the disposal's first has run: that one found the listing.
    bool turned = false;
    QTimer::singleShot(0, [&turned] { turned = true; });
    ASSERT_TRUE(WaitFor([&turned] { return turned; }));
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(disposal.Waiting());
    listing.Answer();
    ASSERT_TRUE(WaitFor([&listing] { return listing.listener.ended != 0; }));
    EXPECT_TRUE(WaitFor([&deleted] { return deleted == 9000; }));
    EXPECT_FALSE(disposal.Waiting());
}

// A node that goes while its listing hangs does not wait for the worker: the listing is broken
// and ends without a word, and what was held behind it waits until the worker has sent its last
// statement, so that two statements never run on the connection at once.
TEST(TreeListingLane, AForgottenListingHoldsWhatFollowsUntilItsWorkerHasEnded) {
    HangingListing listing;
    ASSERT_TRUE(listing.started);
    TreeListingLane& lane = TreeListingLane::Of(listing.connection);
    bool heldRan = false;
    bool workerEndedWhenHeldRan = false;
    RecordingListener next;
    lane.Hold(&next, [&] {
        heldRan = true;
        workerEndedWhenHeldRan = listing.workerEnded.load();
    });
    lane.Forget(&listing.listener);
    EXPECT_TRUE(listing.session->cancelled.load());
    QCoreApplication::processEvents();
    EXPECT_FALSE(heldRan);
    EXPECT_TRUE(lane.Busy());
    listing.Answer();
    ASSERT_TRUE(WaitFor([&heldRan] { return heldRan; }));
    EXPECT_TRUE(workerEndedWhenHeldRan);
    EXPECT_EQ(listing.listener.ended, 0);
    EXPECT_TRUE(listing.listener.titles.isEmpty()) << qPrintable(listing.listener.titles.join(u','));
}

// Closing a connection whose listing hangs returns at once: the listing is broken, its rows and
// what was held dropped, and the connection is let go only once the worker has ended.
TEST(TreeListingLane, ClosingALaneWhoseWorkerHangsLetsTheConnectionGoAfterIt) {
    HangingListing listing;
    ASSERT_TRUE(listing.started);
    bool heldRan = false;
    RecordingListener next;
    TreeListingLane::Of(listing.connection).Hold(&next, [&heldRan] { heldRan = true; });
    bool connectionLetGo = false;
    bool workerEndedWhenLetGo = false;
    TreeListingLane::Close(listing.connection, [&] {
        connectionLetGo = true;
        workerEndedWhenLetGo = listing.workerEnded.load();
    });
    EXPECT_TRUE(listing.session->cancelled.load());
    EXPECT_EQ(TreeListingLane::Find(listing.connection), nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(connectionLetGo);
    listing.Answer();
    ASSERT_TRUE(WaitFor([&connectionLetGo] { return connectionLetGo; }));
    EXPECT_TRUE(workerEndedWhenLetGo);
    QCoreApplication::processEvents();
    EXPECT_FALSE(heldRan);
    EXPECT_EQ(listing.listener.ended, 0);
    EXPECT_TRUE(listing.listener.titles.isEmpty()) << qPrintable(listing.listener.titles.join(u','));

    // Without a listing the connection goes at once.
    bool idleLetGo = false;
    TreeListingLane::Of(listing.connection);
    TreeListingLane::Close(listing.connection, [&idleLetGo] { idleLetGo = true; });
    EXPECT_TRUE(idleLetGo);
}

// A lane's listings and commands one after another go to the same worker thread, kept waiting
// between them rather than started for each (a thread started anew would count its works from
// one again), and never to the window's thread; a lane closed while its worker waits ends it.
thread_local int worksOnThisThread = 0;

TEST(TreeListingLane, OneListingAfterAnotherRunsOnTheLanesKeptWorker) {
    NoSession connectionKey;
    const auto* connection = reinterpret_cast<const AConnection*>(&connectionKey);
    TreeListingLane& lane = TreeListingLane::Of(connection);
    std::vector<int> counted;
    const int onTheWindowsThread = worksOnThisThread;
    for (int listing = 0; listing < 3; ++listing) {
        RecordingListener listener;
        ASSERT_TRUE(lane.Start(&listener, std::make_unique<NoSession>(),
                               [&counted](CatalogSession&, const TreeListingLane::Emit& handOver, QString&) {
                                   counted.push_back(++worksOnThisThread);
                                   return handOver(TreeFamilyChild{});
                               }))
            << "listing " << listing;
        ASSERT_TRUE(WaitFor([&listener] { return listener.ended != 0; })) << "listing " << listing;
        EXPECT_TRUE(listener.endedOk);
    }
    TreeListingLane::Command command;
    command.session = std::make_unique<NoSession>();
    command.serverPart = [&counted](CatalogSession&) {
        counted.push_back(++worksOnThisThread);
        return std::function<void()>();
    };
    command.refused = [] { ADD_FAILURE() << "the idle lane refused the command"; };
    lane.Run(std::move(command));
    EXPECT_TRUE(WaitFor([&lane] { return !lane.Busy(); }));
    EXPECT_EQ(counted, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(worksOnThisThread, onTheWindowsThread);
    TreeListingLane::Close(connection);
    EXPECT_EQ(TreeListingLane::Find(connection), nullptr);
}

// The busy state shows only for work that outlasts the grace: work that answers at once leaves
// the wait cursor alone, work the server holds shows it from the grace on until it ends. Either
// way the command counts as given from the start, so that it is not offered twice.
TEST(TreeListingLane, TheWaitCursorShowsOnlyForWorkThatOutlastsTheGrace) {
    NoSession connectionKey;
    const auto* connection = reinterpret_cast<const AConnection*>(&connectionKey);
    TreeListingLane& lane = TreeListingLane::Of(connection);
    int waiting = 0;
    int shown = 0;
    WaitCursor::setHandler([&waiting, &shown](bool on) {
        waiting += on ? 1 : -1;
        shown += on ? 1 : 0;
    });
    const auto guard = qScopeGuard([] { WaitCursor::setHandler(nullptr); });
    QObject context;
    const auto give = [&lane, &context](std::binary_semaphore* hold) {
        TreeListingLane::Command command;
        command.context = &context;
        command.session = std::make_unique<NoSession>();
        command.serverPart = [hold](CatalogSession&) {
            if (hold != nullptr) {
                hold->acquire();
            }
            return std::function<void()>();
        };
        lane.Run(std::move(command));
    };

    QElapsedTimer clock;
    clock.start();
    give(nullptr);
    EXPECT_TRUE(lane.HasCommandOf(&context)) << "given from the start";
    ASSERT_TRUE(WaitFor([&lane] { return !lane.Busy(); }));
    if (clock.elapsed() < TreeListingLane::BusyGrace.count()) {
        EXPECT_EQ(shown, 0) << "work that answered within the grace";
    }

    std::binary_semaphore hold(0);
    clock.restart();
    give(&hold);
    EXPECT_TRUE(lane.HasCommandOf(&context)) << "given from the start";
    EXPECT_TRUE(WaitFor([&waiting] { return waiting > 0; })) << "held work shows it waits";
    // A coarse timer may fire a little early.
    EXPECT_GE(clock.elapsed(), TreeListingLane::BusyGrace.count() * 9 / 10) << "not before the grace";
    hold.release();
    ASSERT_TRUE(WaitFor([&lane] { return !lane.Busy(); }));
    EXPECT_EQ(waiting, 0) << "the cursor is back once the work has ended";
    TreeListingLane::Close(connection);
}

} // namespace
