#include "Thread/AThread.h"

#include "Kernel/TraceCapture.h"

#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Counts its loops and stops at the kill event, or ignores it for a while.
class CountingThread : public AThread {
public:
    explicit CountingThread(std::chrono::milliseconds ignoreFor = 0ms) : m_ignoreFor(ignoreFor) {}
    ~CountingThread() override { Destroy(); }

    std::atomic<int> starts{0};
    std::atomic<int> loops{0};

protected:
    void Work() override {
        ++starts;
        if (m_ignoreFor > 0ms) {
            std::this_thread::sleep_for(m_ignoreFor);
            return;
        }
        while (!WaitForKill(1ms))
            ++loops;
    }

private:
    std::chrono::milliseconds m_ignoreFor;
};

// Waits until the condition holds, at most a second.
template <class Condition> bool eventually(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 1000)
        std::this_thread::sleep_for(1ms);
    return condition();
}

TEST(AThreadTest, ARoutineThatWatchesTheKillEventEndsWithinDestroy) {
    CountingThread thread;
    thread.Create(0);
    thread.Create(0); // a second Create starts nothing
    ASSERT_TRUE(eventually([&] { return thread.loops > 2; }));
    QElapsedTimer clock;
    clock.start();
    thread.Destroy();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.starts, 1);
    // Created again after Destroy.
    thread.Create(0);
    EXPECT_TRUE(eventually([&] { return thread.starts == 2; }));
}

TEST(AThreadTest, DestroyWithoutCreateAndControlsOfAnEndedThreadDoNothing) {
    CountingThread never;
    never.Destroy();
    never.Suspend();
    never.Resume();
    EXPECT_FALSE(never.IsRunning());

    CountingThread brief(1ms);
    brief.Create(0);
    ASSERT_TRUE(eventually([&] { return !brief.IsRunning(); }));
    brief.Suspend();
    brief.Resume();
    brief.Destroy();
    EXPECT_EQ(brief.starts, 1);
}

TEST(AThreadTest, ASuspendedStartRunsTheRoutineOnlyAfterResume) {
    CountingThread thread;
    thread.Create(AThread::CreateSuspended);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(thread.starts, 0);
    thread.Resume();
    EXPECT_TRUE(eventually([&] { return thread.loops > 0; }));

    // A running routine holds at its waits while suspended.
    thread.Suspend();
    std::this_thread::sleep_for(20ms);
    const int held = thread.loops;
    std::this_thread::sleep_for(50ms);
    EXPECT_LE(thread.loops - held, 1);
    thread.Resume();
    EXPECT_TRUE(eventually([&] { return thread.loops > held + 2; }));

    // Stopped while suspended: it wakes to see the request.
    thread.Suspend();
    thread.Destroy();
    EXPECT_FALSE(thread.IsRunning());

    // Never resumed: the routine never starts.
    CountingThread idle;
    idle.Create(AThread::CreateSuspended);
    idle.Destroy();
    EXPECT_EQ(idle.starts, 0);
}

TEST(AThreadTest, ARoutineThatIgnoresTheKillIsLoggedAfterTenSecondsAndWaitedFor) {
    TraceCapture log;
    CountingThread stubborn(11s);
    stubborn.Create(0);
    ASSERT_TRUE(eventually([&] { return stubborn.starts == 1; }));
    QElapsedTimer clock;
    clock.start();
    stubborn.Destroy();
    EXPECT_GE(clock.elapsed(), 10000);
    EXPECT_FALSE(stubborn.IsRunning());
    EXPECT_TRUE(log.text().contains(QLatin1String("has not stopped after 10 seconds")))
        << qPrintable(log.text());
}

} // namespace
