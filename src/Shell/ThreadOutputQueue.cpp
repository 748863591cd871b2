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

void ThreadOutputQueue::Push(const QString& text, const QString& line, const QString& position) {
    std::lock_guard lock(m_lock);
    m_queued.texts.append(text);
    m_queued.lines.append(line);
    m_queued.positions.append(position);
}

ThreadOutputQueue::Taken ThreadOutputQueue::TakeAll() {
    std::lock_guard lock(m_lock);
    if (m_queued.texts.isEmpty()) {
        return {};
    }
    m_flag = 0;
    return std::exchange(m_queued, Taken{});
}

bool ThreadOutputQueue::IsEmpty() const {
    std::lock_guard lock(m_lock);
    return m_queued.texts.isEmpty();
}
