#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// An event that one waiter takes: a wait that sees it signalled clears it again.
class AutoResetEvent {
public:
    void Set();
    // True when the event was signalled within the time (and is now clear again).
    bool Wait(std::chrono::milliseconds timeout);
    // Clears the event without waiting; true when it was signalled.
    bool Take();

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_signalled = false;
};
