/*
 * Breaks a blocking socket wait from another thread through a pipe that is polled beside the
 * socket. A break writes a byte, which Wait leaves unread, so later waits of the same connect end
 * too. Running's destructor empties the pipe, unless the connection was given up.
 */
#include "Kernel/ConnectBreak.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

ConnectBreak::ConnectBreak() {
    // Without the pipe a connect still ends at its timeout; a break then has no effect.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        // poll skips a negative descriptor, so Wait then watches the socket alone.
        m_wake[0] = m_wake[1] = -1;
    }
}

ConnectBreak::~ConnectBreak() {
    for (int end : m_wake) {
        if (end >= 0) {
            ::close(end);
        }
    }
}

ConnectBreak::Running::Running(ConnectBreak& breaks) : m_breaks(breaks) {
    std::lock_guard lock(m_breaks.m_lock);
    m_breaks.m_running = true;
    // Covers a GiveUp that came before this connect started.
    if (m_breaks.m_givenUp) {
        m_breaks.Wake();
    }
}

ConnectBreak::Running::~Running() {
    std::lock_guard lock(m_breaks.m_lock);
    m_breaks.m_running = false;
    // A break of this connect does not reach the next one.
    if (!m_breaks.m_givenUp) {
        m_breaks.Drain();
    }
}

ConnectBreak::Waited ConnectBreak::Wait(int socket, short events, int timeoutMs, short& happened) {
    pollfd watched[2] = {{socket, events, 0}, {m_wake[0], POLLIN, 0}};
    happened = 0;
    int ready = ::poll(watched, 2, timeoutMs);
    while (ready < 0 && errno == EINTR) {
        ready = ::poll(watched, 2, timeoutMs);
    }
    if (ready < 0) {
        m_waitError = errno;
        return Waited::Failed;
    }
    // Tested before the socket, so a break wins when both are ready.
    if ((watched[1].revents & POLLIN) != 0) {
        return Waited::Broken;
    }
    if (ready == 0) {
        return Waited::TimedOut;
    }
    happened = watched[0].revents;
    return Waited::Ready;
}

bool ConnectBreak::Interrupt() {
    std::lock_guard lock(m_lock);
    if (m_running) {
        // Written under the lock, so the byte cannot arrive after this connect's Drain and break
        // the next one.
        Wake();
    }
    return m_running;
}

bool ConnectBreak::GiveUp() {
    std::lock_guard lock(m_lock);
    m_givenUp = true;
    Wake();
    return m_running;
}

void ConnectBreak::Wake() {
    const char wake = 1;
    if (m_wake[1] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &wake, 1);
    }
}

void ConnectBreak::Drain() {
    char drained[16];
    // The pipe is non-blocking, so the read fails once it is empty and ends the loop.
    while (m_wake[0] >= 0 && ::read(m_wake[0], drained, sizeof drained) > 0) {
    }
}
