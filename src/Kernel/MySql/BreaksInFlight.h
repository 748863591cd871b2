#pragma once

#include <condition_variable>
#include <mutex>

// The statement kills of one session that are still on their way to the server. A kill lands on
// whatever the session runs when it arrives, so the session's next statement waits for them.
class BreaksInFlight {
public:
    void Begin() {
        const std::lock_guard lock(m_mutex);
        ++m_count;
    }

    void End() {
        {
            const std::lock_guard lock(m_mutex);
            --m_count;
        }
        m_landed.notify_all();
    }

    void AwaitNone() {
        std::unique_lock lock(m_mutex);
        m_landed.wait(lock, [this] { return m_count == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_landed;
    int m_count = 0;
};
