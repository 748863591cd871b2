#include "Frames/ReportListingWorker.h"

#include <QMetaObject>

ReportListingWorker::~ReportListingWorker() {
    {
        std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ReportListingWorker::Start(Read read) {
    Finish();
    m_listing = true;
    {
        std::lock_guard guard(m_lock);
        m_read = std::move(read);
        m_readNumber = ++m_started;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { Serve(); });
    }
    m_changed.notify_all();
}

void ReportListingWorker::Serve() {
    std::unique_lock guard(m_lock);
    for (;;) {
        m_changed.wait(guard, [this] { return m_read || m_stopping; });
        // A read handed over before the owner went still runs: it may have reserved the connection.
        if (!m_read) {
            return;
        }
        const Read read = std::move(m_read);
        m_read = nullptr;
        const unsigned started = m_readNumber;
        guard.unlock();
        std::function<void()> show = read();
        guard.lock();
        m_show = std::move(show);
        m_readEnded = true;
        m_changed.notify_all();
        // The owner's going drops the queued call; its destructor has waited for this thread.
        QMetaObject::invokeMethod(
            m_owner,
            [this, started] {
                if (started == m_started) {
                    Finish();
                }
            },
            Qt::QueuedConnection);
    }
}

void ReportListingWorker::Finish() {
    if (!m_listing) {
        return;
    }
    std::function<void()> show;
    {
        std::unique_lock guard(m_lock);
        m_changed.wait(guard, [this] { return m_readEnded; });
        show = std::move(m_show);
        m_show = nullptr;
        m_readEnded = false;
    }
    m_listing = false;
    // Counted first: the show step may start the next listing.
    ++m_started;
    if (show) {
        show();
    }
}
