#include "Grid/CUIThreadBrowse.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// A result of one column holding the numbers 1 .. rows.
class NumbersSystem : public BrowseSystem {
public:
    explicit NumbersSystem(int rows) : BrowseSystem(BrowseContext{}), m_rows(rows) {}

    bool Prepare(const QString&) override {
        Describe(1, 0, [this](int, QString* buffer, BrowseColumn& column) {
            column.name = QStringLiteral("n");
            m_buffer = buffer;
        });
        return true;
    }
    Step Fetch() override {
        if (m_next >= m_rows)
            return Step::End;
        *m_buffer = QString::number(++m_next);
        return Step::Row;
    }
    void Close() override {}
    ACursor* Cursor() const override { return nullptr; }

protected:
    void CancelRunning() override {}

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
