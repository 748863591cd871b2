#include "Tree/LaneWorker.h"

#include <utility>

LaneWorker::LaneWorker() : m_thread([this] { Loop(); }) {}

LaneWorker::~LaneWorker() {
    {
        std::lock_guard guard(m_lock);
        m_ending = true;
    }
    m_given.notify_one();
    m_thread.join();
}

void LaneWorker::Run(std::function<void()> work) {
    {
        std::lock_guard guard(m_lock);
        m_work = std::move(work);
        m_busy = true;
    }
    m_given.notify_one();
}

void LaneWorker::Wait() {
    std::unique_lock lock(m_lock);
    m_returned.wait(lock, [this] { return !m_busy; });
}

void LaneWorker::Loop() {
    std::unique_lock lock(m_lock);
    for (;;) {
        m_given.wait(lock, [this] { return m_ending || m_work; });
        // Work given before the end still runs.
        if (!m_work)
            return;
        const std::function<void()> work = std::exchange(m_work, nullptr);
        lock.unlock();
        work();
        lock.lock();
        m_busy = false;
        m_returned.notify_all();
    }
}
