#pragma once

#include <QObject>
#include <functional>
#include <thread>

// One listing of a report window at a time on a worker thread: the read sends the statements and
// answers what the window's thread is to show; the show step runs there once the worker has
// finished, unless the window has gone by then (its worker is waited for, its rows dropped).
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
    bool Running() const { return m_thread.joinable(); }
    // Returns once the running read has ended and its rows are shown; at once when none runs.
    void Finish();

private:
    QObject* m_owner;
    std::thread m_thread;
    std::function<void()> m_show;
    // Counts the reads started, so that a hand-over a Finish has already shown is dropped.
    unsigned m_started = 0;
};
