#include "Shell/ThreadOutputQueue.h"

#include <utility>

void ThreadOutputQueue::SetFlag(int on) {
    std::lock_guard lock(m_lock);
    m_flag = on;
}

int ThreadOutputQueue::GetFlag() const {
    std::lock_guard lock(m_lock);
    return m_flag;
}

ThreadOutputQueue::Queued ThreadOutputQueue::QueuedOf(const OutputLine& line) {
    Queued queued{line, line.connection, line.payload};
    // Only the links reach the taker: the plain pointers may be gone by then.
    queued.line.connection = nullptr;
    queued.line.payload = nullptr;
    return queued;
}

void ThreadOutputQueue::Push(const OutputLine& line) {
    Queued queued = QueuedOf(line);
    std::lock_guard lock(m_lock);
    m_queued.push_back(std::move(queued));
}

void ThreadOutputQueue::PushSwitchedOn(const OutputLine& line) {
    Queued queued = QueuedOf(line);
    std::lock_guard lock(m_lock);
    m_flag = 1;
    m_queued.push_back(std::move(queued));
}

std::vector<OutputLine> ThreadOutputQueue::TakeAll() {
    std::vector<Queued> taken;
    {
        std::lock_guard lock(m_lock);
        if (m_queued.empty()) {
            return {};
        }
        m_flag = 0;
        taken = std::exchange(m_queued, {});
    }
    std::vector<OutputLine> lines;
    lines.reserve(taken.size());
    for (Queued& queued : taken) {
        queued.line.connection = queued.connection.get();
        queued.line.payload = queued.payload.data();
        lines.push_back(std::move(queued.line));
    }
    return lines;
}

bool ThreadOutputQueue::IsEmpty() const {
    std::lock_guard lock(m_lock);
    return m_queued.empty();
}
