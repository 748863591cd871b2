#include "Thread/AutoResetEvent.h"

void AutoResetEvent::Set() {
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_signalled = true;
    }
    m_changed.notify_all();
}

bool AutoResetEvent::Wait(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(m_lock);
    if (!m_changed.wait_for(guard, timeout, [this] { return m_signalled; }))
        return false;
    m_signalled = false;
    return true;
}

bool AutoResetEvent::Take() {
    const std::lock_guard<std::mutex> guard(m_lock);
    const bool was = m_signalled;
    m_signalled = false;
    return was;
}
