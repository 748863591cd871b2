#include "Frames/ReportListingWorker.h"

#include <QMetaObject>

ReportListingWorker::~ReportListingWorker() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ReportListingWorker::Start(Read read) {
    Finish();
    const unsigned started = ++m_started;
    m_thread = std::thread([this, started, read = std::move(read)] {
        m_show = read();
        // The owner's going drops the queued call; its destructor has waited for this thread.
        QMetaObject::invokeMethod(
            m_owner,
            [this, started] {
                if (started == m_started) {
                    Finish();
                }
            },
            Qt::QueuedConnection);
    });
}

void ReportListingWorker::Finish() {
    if (!m_thread.joinable()) {
        return;
    }
    m_thread.join();
    // Taken first: the show step may start the next listing.
    std::function<void()> show = std::move(m_show);
    m_show = nullptr;
    ++m_started;
    if (show) {
        show();
    }
}
