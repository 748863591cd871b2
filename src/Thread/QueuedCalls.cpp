#include "Thread/QueuedCalls.h"

QueuedCalls::QueuedCalls(QObject* context, std::function<void()> settled)
    : m_context(context), m_settled(std::move(settled)) {}

void QueuedCalls::Post(std::function<void()> call) {
    bool first = false;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        first = m_pending.empty();
        m_pending.push_back(std::move(call));
    }
    if (first) {
        ++m_posted;
        QMetaObject::invokeMethod(
            m_context, [this] { RunPending(); }, Qt::QueuedConnection);
    }
}

void QueuedCalls::RunPending() {
    std::vector<std::function<void()>> pending;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        pending.swap(m_pending);
    }
    for (const std::function<void()>& call : pending) {
        call();
    }
    if (m_settled) {
        m_settled();
    }
}
