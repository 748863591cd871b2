#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

// Calls made on any thread that run on the thread of a context object. The calls waiting when
// that thread gets to them run as one event, in the order they were made, and then the settled
// handler once: a worker's burst of news (a debugger's stop) costs the window one event. Calls
// still waiting when the context goes are dropped with it.
class QueuedCalls {
public:
    QueuedCalls(QObject* context, std::function<void()> settled);
    QueuedCalls(const QueuedCalls&) = delete;
    QueuedCalls& operator=(const QueuedCalls&) = delete;

    void Post(std::function<void()> call);
    // The events posted to the context's thread so far.
    int PostedEvents() const { return m_posted.load(); }

private:
    void RunPending();

    QObject* m_context;
    std::function<void()> m_settled;
    std::mutex m_lock;
    std::vector<std::function<void()>> m_pending;
    std::atomic<int> m_posted{0};
};
