#include "Grid/CUIThreadBrowse.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A result of one column holding the numbers 1 .. rows.
class NumbersSystem : public BrowseSystem {
public:
    explicit NumbersSystem(int rows) : BrowseSystem(BrowseContext{}), m_rows(rows) {}

    bool Prepare(const QString&) override {
        {
            std::lock_guard guard(eventsLock);
            events.push_back("prepare");
        }
        Describe(1, 0, [this](int, QString* buffer, BrowseColumn& column) {
            column.name = QStringLiteral("n");
            m_buffer = buffer;
        });
        return true;
    }
    Step Fetch() override {
        ++fetches;
        std::this_thread::sleep_for(rowDelay.load());
        if (m_next >= m_rows)
            return Step::End;
        *m_buffer = QString::number(++m_next);
        return Step::Row;
    }
    void Close() override { closed = true; }
    ACursor* Cursor() const override { return nullptr; }

    // How long a fetch waits for its row.
    std::atomic<std::chrono::microseconds> rowDelay{std::chrono::microseconds(0)};
    std::atomic<bool> closed{false};
    std::atomic<int> fetches{0};
    // Stands for the network a request to break waits on; the request is through after it.
    std::function<void()> cancelTravels = [] {};
    // What reached the server, in order: each statement prepared and each break sent.
    std::mutex eventsLock;
    std::vector<std::string> events;

protected:
    void CancelRunning() override {
        cancelTravels();
        std::lock_guard guard(eventsLock);
        events.push_back("break");
    }

private:
    int m_rows;
    int m_next = 0;
    QString* m_buffer = nullptr;
};

int rowsOf(const CUIThreadBrowse::Fetched& fetched) {
    int rows = 0;
    for (const RowBlock& block : fetched.blocks)
        rows += block.rows();
    return rows;
}

} // namespace

TEST(BrowseWorkerTest, BlocksFetchedToTheEndWaitForTheWindowWhichIsCalledOncePerCollection) {
    CUIThreadBrowse worker(std::make_unique<NumbersSystem>(2550), nullptr);
    std::mutex lock;
    CUIThreadBrowse::Outcome outcome;
    worker.Run(QStringLiteral("numbers"), [&](CUIThreadBrowse::Outcome result) {
        std::lock_guard guard(lock);
        outcome = std::move(result);
    });
    ASSERT_TRUE(worker.WaitIdle(5000));
    {
        std::lock_guard guard(lock);
        ASSERT_TRUE(outcome.ok);
        EXPECT_EQ(outcome.block.rows(), CUIThreadBrowse::BlockRows);
        EXPECT_TRUE(outcome.more);
    }

    // The worker runs to the end without waiting for the window to take a block.
    std::atomic<int> calls{0};
    worker.FetchMore(-1, [&] { ++calls; });
    ASSERT_TRUE(worker.WaitIdle(5000));
    EXPECT_EQ(calls.load(), 1);

    const CUIThreadBrowse::Fetched first = worker.TakeFetched(20);
    ASSERT_EQ(first.blocks.size(), 20u);
    EXPECT_EQ(first.blocks.front().number(0), 101);
    EXPECT_EQ(first.blocks.front().text(0, 0), u"101");
    EXPECT_TRUE(first.waiting);
    EXPECT_TRUE(first.more);
    EXPECT_FALSE(first.last);

    const CUIThreadBrowse::Fetched rest = worker.TakeFetched(20);
    EXPECT_EQ(rowsOf(first) + rowsOf(rest), 2450);
    ASSERT_EQ(rest.blocks.size(), 5u);
    EXPECT_EQ(rest.blocks.back().rows(), 50);
    EXPECT_EQ(rest.blocks.back().text(49, 0), u"2550");
    EXPECT_FALSE(rest.waiting);
    EXPECT_FALSE(rest.more);
    EXPECT_TRUE(rest.last);

    // A request that finds no further row still reaches the window, once.
    worker.FetchMore(1, [&] { ++calls; });
    ASSERT_TRUE(worker.WaitIdle(5000));
    EXPECT_EQ(calls.load(), 2);
    const CUIThreadBrowse::Fetched none = worker.TakeFetched(20);
    EXPECT_TRUE(none.blocks.empty());
    EXPECT_TRUE(none.last);
    EXPECT_FALSE(none.more);
}

TEST(BrowseWorkerTest, TheNextBlockIsReadAheadAndTakenAtOnceInOrderToTheEnd) {
    CUIThreadBrowse worker(std::make_unique<NumbersSystem>(450), nullptr);
    worker.Run(QStringLiteral("numbers"), [](CUIThreadBrowse::Outcome) {});
    ASSERT_TRUE(worker.WaitIdle(5000));

    // Read ahead blocks and fetched ones follow each other without a gap, whichever way the
    // window asks; the end comes without a further request to the worker.
    int expected = 101;
    auto check = [&](const CUIThreadBrowse::Fetched& fetched) {
        for (const RowBlock& block : fetched.blocks)
            for (int row = 0; row < block.rows(); ++row)
                EXPECT_EQ(block.text(row, 0), QString::number(expected++));
    };
    std::optional<CUIThreadBrowse::Fetched> ahead = worker.TakeReadAhead();
    ASSERT_TRUE(ahead);
    EXPECT_EQ(rowsOf(*ahead), 100);
    EXPECT_TRUE(ahead->more);
    check(*ahead);

    worker.FetchMore(1, [] {});
    ASSERT_TRUE(worker.WaitIdle(5000));
    const CUIThreadBrowse::Fetched fetched = worker.TakeFetched(20);
    EXPECT_EQ(rowsOf(fetched), 100);
    EXPECT_TRUE(fetched.last);
    check(fetched);

    for (bool more = true; more;) {
        ASSERT_TRUE(worker.WaitIdle(5000));
        ahead = worker.TakeReadAhead();
        ASSERT_TRUE(ahead);
        check(*ahead);
        more = ahead->more;
    }
    EXPECT_EQ(expected, 451);
    ASSERT_TRUE(worker.WaitIdle(5000));
    ahead = worker.TakeReadAhead();
    ASSERT_TRUE(ahead);
    EXPECT_TRUE(ahead->blocks.empty());
    EXPECT_FALSE(ahead->more);
}

TEST(BrowseWorkerTest, AReadAheadKeepsTheWorkerBusyUntilItEndsAndABreakEndsTheRows) {
    auto numbers = std::make_unique<NumbersSystem>(100000);
    NumbersSystem& system = *numbers;
    CUIThreadBrowse worker(std::move(numbers), nullptr);
    worker.Run(QStringLiteral("numbers"), [](CUIThreadBrowse::Outcome) {});
    ASSERT_TRUE(worker.WaitIdle(5000));

    // While the worker reads ahead on the session, the window sees it running, so a use of the
    // session from the window waits for it.
    system.rowDelay = std::chrono::milliseconds(2);
    ASSERT_TRUE(worker.TakeReadAhead());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(worker.IsRunning());

    // A break during a read-ahead ends the rows: what was read is handed over, nothing more.
    worker.Break();
    ASSERT_TRUE(worker.WaitIdle(5000));
    int rows = 0;
    for (bool more = true; more;) {
        std::optional<CUIThreadBrowse::Fetched> ahead = worker.TakeReadAhead();
        ASSERT_TRUE(ahead);
        rows += rowsOf(*ahead);
        more = ahead->more;
        ASSERT_TRUE(worker.WaitIdle(5000));
    }
    EXPECT_LT(rows, (CUIThreadBrowse::ReadAheadBlocks + 1) * CUIThreadBrowse::BlockRows);
}

// A worker let go while it reads ahead tells its end once, when its result is closed; what asks
// after that end hears at once. Its owner goes without waiting for it.
TEST(BrowseWorkerTest, AWorkerLetGoTellsItsEndOnceItHasClosedItsResult) {
    auto numbers = std::make_unique<NumbersSystem>(100000);
    NumbersSystem& system = *numbers;
    auto worker = std::make_unique<CUIThreadBrowse>(std::move(numbers), nullptr);
    worker->Run(QStringLiteral("numbers"), [](CUIThreadBrowse::Outcome) {});
    ASSERT_TRUE(worker->WaitIdle(5000));
    system.rowDelay = std::chrono::milliseconds(20);
    ASSERT_TRUE(worker->TakeReadAhead());
    ASSERT_TRUE(worker->IsRunning());

    const CUIThreadBrowse::Ended ended = worker->LetGo();
    worker.reset();
    std::atomic<int> told{0};
    std::atomic<bool> closedWhenTold{false};
    ended.Then([&] {
        closedWhenTold = system.closed.load();
        ++told;
    });
    ASSERT_TRUE(ended(5000));
    for (int i = 0; i < 500 && told == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(closedWhenTold);

    bool toldAtOnce = false;
    ended.Then([&toldAtOnce] { toldAtOnce = true; });
    EXPECT_TRUE(toldAtOnce);
    EXPECT_EQ(told, 1);
}

// A break's request to the server travels on a helper; the next statement on the session goes only
// once it is through, so that it cannot break that statement instead, and the statement's rows come
// whole.
TEST(BrowseWorkerTest, TheNextStatementWaitsUntilTheBreakBeforeItHasReachedTheServer) {
    auto numbers = std::make_unique<NumbersSystem>(100000);
    NumbersSystem& system = *numbers;
    std::mutex gateLock;
    std::condition_variable gateChanged;
    bool gateOpen = false;
    system.cancelTravels = [&] {
        std::unique_lock guard(gateLock);
        gateChanged.wait(guard, [&] { return gateOpen; });
    };
    CUIThreadBrowse worker(std::move(numbers), nullptr);
    worker.Run(QStringLiteral("numbers"), [](CUIThreadBrowse::Outcome) {});
    ASSERT_TRUE(worker.WaitIdle(5000));
    system.rowDelay = std::chrono::milliseconds(2);
    const int fetchesBefore = system.fetches;
    ASSERT_TRUE(worker.TakeReadAhead());
    // The break comes while the worker reads.
    while (system.fetches == fetchesBefore)
        std::this_thread::yield();
    worker.Break();
    ASSERT_TRUE(worker.WaitIdle(5000));
    system.rowDelay = std::chrono::microseconds(0);

    std::mutex lock;
    std::optional<CUIThreadBrowse::Outcome> outcome;
    worker.Run(QStringLiteral("numbers"), [&](CUIThreadBrowse::Outcome result) {
        std::lock_guard guard(lock);
        outcome = std::move(result);
    });
    // Long enough for a worker that does not wait to have prepared the statement.
    for (int i = 0; i < 20; ++i) {
        std::lock_guard guard(system.eventsLock);
        if (system.events.size() > 1)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    {
        std::lock_guard guard(gateLock);
        gateOpen = true;
    }
    gateChanged.notify_all();
    ASSERT_TRUE(worker.WaitIdle(5000));
    {
        std::lock_guard guard(system.eventsLock);
        EXPECT_EQ(system.events, (std::vector<std::string>{"prepare", "break", "prepare"}));
    }
    std::lock_guard guard(lock);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->block.rows(), CUIThreadBrowse::BlockRows);
    EXPECT_TRUE(outcome->more);
}
