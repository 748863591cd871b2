#pragma once

#include <QObject>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One listing of a report window at a time on a worker thread: the read sends the statements and
// answers what the window's thread is to show; the show step runs there once the worker has
// finished, unless the window has gone by then (its worker is waited for, its rows dropped).
// The thread is started with the first listing and kept for the next ones, so that each Refresh
// reads into memory the thread has used before instead of a fresh thread's.
class ReportListingWorker {
public:
    // Runs on the worker; the step it answers runs on the owner's thread.
    using Read = std::function<std::function<void()>()>;

    explicit ReportListingWorker(QObject* owner) : m_owner(owner) {}
    ~ReportListingWorker();
    ReportListingWorker(const ReportListingWorker&) = delete;
    ReportListingWorker& operator=(const ReportListingWorker&) = delete;

    // Starts the read; a listing still running is finished first.
    void Start(Read read);
    // A read runs or its rows wait to be shown.
    bool Running() const { return m_listing; }
    // Returns once the running read has ended and its rows are shown; at once when none runs.
    void Finish();

private:
    // The worker's loop: each read handed over, until the owner goes.
    void Serve();

    QObject* m_owner;
    std::mutex m_lock;
    std::condition_variable m_changed;
    // Guarded by m_lock: the read handed over and not yet taken with its number among the reads
    // started, the show step of the read that has ended, whether it has, and whether the worker
    // is to stop.
    Read m_read;
    unsigned m_readNumber = 0;
    std::function<void()> m_show;
    bool m_readEnded = false;
    bool m_stopping = false;
    // The owner's thread only: a listing was started and not yet finished.
    bool m_listing = false;
    // Counts the reads started, so that a hand-over a Finish has already shown is dropped.
    unsigned m_started = 0;
    std::thread m_thread;
};
