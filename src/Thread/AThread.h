#pragma once

#include "Thread/AutoResetEvent.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// A worker thread with a cooperative stop. The derived class supplies the work routine, which
// watches the kill event through WaitForKill (or KillRequested) and returns when it is
// signalled. Destroy asks it to stop and waits for it: a thread cannot be stopped safely from
// outside, so a routine that does not return is reported in the log after 10 seconds and
// waited for.
//
// Suspend and Resume are requests the routine honours at its waits. A thread created with
// CreateSuspended holds before the routine until Resume; neither acts on a thread that has
// ended. Create, Destroy, Suspend and Resume belong to the owning thread.
class AThread {
public:
    static constexpr int CreateSuspended = 4;
    static constexpr std::chrono::milliseconds StopWait{10000};

    AThread() = default;
    // Stops a thread that still runs.
    virtual ~AThread();
    AThread(const AThread&) = delete;
    AThread& operator=(const AThread&) = delete;

    // Starts the thread; does nothing when one exists.
    virtual void Create(int flags);
    // Stops the thread and forgets it; nothing happens without one. The wrapper can be created
    // again afterwards.
    virtual void Destroy();
    virtual void Suspend();
    virtual void Resume();

    // True while a thread exists and its routine has not returned.
    bool IsRunning() const;

protected:
    // The work routine, on the worker thread.
    virtual void Work() = 0;

    // For the routine: waits up to the time (holding while suspended) and answers true when the
    // kill event came.
    bool WaitForKill(std::chrono::milliseconds timeout);
    // For the routine: true when the kill event came (holding first while suspended).
    bool KillRequested() { return WaitForKill(std::chrono::milliseconds(0)); }

private:
    static unsigned ThreadFunc(AThread* wrapper);
    void DoExecute();
    // Holds while a suspension is asked for and no kill came; true when the kill came.
    bool HoldWhileSuspended();

    std::unique_ptr<AutoResetEvent> m_kill;
    std::unique_ptr<AutoResetEvent> m_dead;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_killed{false};
    std::mutex m_suspendLock;
    std::condition_variable m_suspendChanged;
    bool m_suspended = false;
};
