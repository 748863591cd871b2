#include "platform/ThreadPlacement.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sched.h>

namespace {

// A thread that says, each time it is asked, which processors it may run on and where it runs.
class PlacedThread {
public:
    struct Where {
        cpu_set_t allowed;
        int running = -1;
    };

    PlacedThread() : m_thread([this] { Answer(); }) {}
    ~PlacedThread() {
        {
            const std::lock_guard guard(m_lock);
            m_quit = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    PlacedThread(const PlacedThread&) = delete;
    PlacedThread& operator=(const PlacedThread&) = delete;

    std::thread& Thread() { return m_thread; }
    Where Ask() {
        std::unique_lock wait(m_lock);
        m_asked = true;
        m_answered = false;
        m_changed.notify_all();
        m_changed.wait(wait, [this] { return m_answered; });
        return m_where;
    }

private:
    void Answer() {
        std::unique_lock wait(m_lock);
        for (;;) {
            m_changed.wait(wait, [this] { return m_quit || m_asked; });
            if (m_quit) {
                return;
            }
            m_asked = false;
            CPU_ZERO(&m_where.allowed);
            sched_getaffinity(0, sizeof(m_where.allowed), &m_where.allowed);
            m_where.running = sched_getcpu();
            m_answered = true;
            m_changed.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_asked = false;
    bool m_answered = false;
    bool m_quit = false;
    Where m_where;
    std::thread m_thread;
};

cpu_set_t ProgramsProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof(set), &set);
    return set;
}

TEST(ThreadPlacement, AThreadKeptBesideTheCallerRunsOnTheCallersProcessorOnlyAndAnywhereAgainAfter) {
    const cpu_set_t program = ProgramsProcessors();
    PlacedThread placed;
    const int processor = ThreadPlacement::CallersProcessor();
    ASSERT_NE(processor, ThreadPlacement::Anywhere);
    EXPECT_TRUE(CPU_ISSET(processor, &program));

    ThreadPlacement::Place(placed.Thread(), processor);
    const PlacedThread::Where beside = placed.Ask();
    EXPECT_EQ(CPU_COUNT(&beside.allowed), 1);
    EXPECT_TRUE(CPU_ISSET(processor, &beside.allowed));
    EXPECT_EQ(beside.running, processor);

    ThreadPlacement::Place(placed.Thread(), ThreadPlacement::Anywhere);
    const PlacedThread::Where anywhere = placed.Ask();
    EXPECT_TRUE(CPU_EQUAL(&anywhere.allowed, &program));
}

} // namespace

#endif
