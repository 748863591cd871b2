#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The thread a connection's lane sends its statements on, started once and kept: each listing or
// command is handed to the waiting thread, which a busy machine runs at once, where a thread
// started for it would wait its turn behind the running ones first. One work at a time.
class LaneWorker {
public:
    LaneWorker();
    // Waits for the work given last, then ends the thread.
    ~LaneWorker();
    LaneWorker(const LaneWorker&) = delete;
    LaneWorker& operator=(const LaneWorker&) = delete;

    // Runs the work on the thread; the work given before has returned.
    void Run(std::function<void()> work);
    // Returns when the work given last has returned.
    void Wait();

private:
    void Loop();

    std::mutex m_lock;
    std::condition_variable m_given;
    std::condition_variable m_returned;
    std::function<void()> m_work; // under lock
    bool m_busy = false;          // under lock
    bool m_ending = false;        // under lock
    // Last: it starts once the members it uses are there.
    std::thread m_thread;
};
