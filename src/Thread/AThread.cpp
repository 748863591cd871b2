#include "Thread/AThread.h"

#include "platform/CLogFile.h"

AThread::~AThread() {
    if (IsRunning())
        Destroy();
    else if (m_thread.joinable())
        m_thread.join();
}

void AThread::Create(int flags) {
    if (m_thread.joinable())
        return;
    m_kill = std::make_unique<AutoResetEvent>();
    m_dead = std::make_unique<AutoResetEvent>();
    m_finished = false;
    m_killed = false;
    {
        const std::lock_guard<std::mutex> guard(m_suspendLock);
        m_suspended = (flags & CreateSuspended) != 0;
    }
    m_thread = std::thread(&AThread::ThreadFunc, this);
}

unsigned AThread::ThreadFunc(AThread* wrapper) {
    wrapper->DoExecute();
    return 0;
}

void AThread::DoExecute() {
    // A thread stopped before it was ever resumed does not start its routine.
    if (!HoldWhileSuspended())
        Work();
    m_finished = true;
    m_dead->Set();
}

bool AThread::HoldWhileSuspended() {
    std::unique_lock<std::mutex> guard(m_suspendLock);
    m_suspendChanged.wait(guard, [this] { return !m_suspended || m_killed; });
    return m_killed;
}

bool AThread::WaitForKill(std::chrono::milliseconds timeout) {
    if (HoldWhileSuspended() || m_kill->Wait(timeout)) {
        m_killed = true;
        return true;
    }
    return false;
}

void AThread::Destroy() {
    if (m_thread.joinable()) {
        m_kill->Set();
        {
            // A suspended routine must wake to see the request.
            const std::lock_guard<std::mutex> guard(m_suspendLock);
            m_killed = true;
        }
        m_suspendChanged.notify_all();
        if (!m_dead->Wait(StopWait) && !m_finished)
            WriteLog(QStringLiteral("AThread::Destroy: the work routine has not stopped after 10 seconds; "
                                    "waiting for it"));
        m_thread.join();
    }
    m_kill.reset();
    m_dead.reset();
}

void AThread::Suspend() {
    if (!IsRunning())
        return;
    const std::lock_guard<std::mutex> guard(m_suspendLock);
    m_suspended = true;
}

void AThread::Resume() {
    if (!IsRunning())
        return;
    {
        const std::lock_guard<std::mutex> guard(m_suspendLock);
        m_suspended = false;
    }
    m_suspendChanged.notify_all();
}

bool AThread::IsRunning() const {
    return m_thread.joinable() && !m_finished;
}
