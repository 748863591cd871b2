#include "Kernel/ParkedThreads.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace ParkedThreads {

namespace {

// How long a thread without work waits for the next one.
constexpr std::chrono::seconds IdleWait{30};

struct Threads {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> waiting; // under lock
    std::size_t idle = 0;                      // under lock
};

Threads& threads() {
    // Never freed: a thread whose work hangs may still use it when the program ends.
    static Threads* const all = new Threads;
    return *all;
}

void Serve(Threads& all) {
    std::unique_lock wait(all.lock);
    for (;;) {
        if (all.waiting.empty()) {
            ++all.idle;
            const bool woken = all.wake.wait_for(wait, IdleWait, [&all] { return !all.waiting.empty(); });
            --all.idle;
            if (!woken) {
                return;
            }
        }
        std::function<void()> work = std::move(all.waiting.front());
        all.waiting.pop_front();
        wait.unlock();
        work();
        // What the work holds goes before the thread waits again.
        work = nullptr;
        wait.lock();
    }
}

} // namespace

void Run(std::function<void()> work) {
    Threads& all = threads();
    bool start = false;
    {
        const std::lock_guard guard(all.lock);
        all.waiting.push_back(std::move(work));
        start = all.waiting.size() > all.idle;
    }
    if (start) {
        std::thread([&all] { Serve(all); }).detach();
    } else {
        all.wake.notify_one();
    }
}

} // namespace ParkedThreads
