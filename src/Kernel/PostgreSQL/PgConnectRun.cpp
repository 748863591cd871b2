#include "Kernel/PostgreSQL/PgConnectRun.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

PgConnectRun::PgConnectRun() {
    // Without the pipe the run still ends at the timeout; Break then has no effect.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_wake[0] = m_wake[1] = -1;
    }
}

PgConnectRun::~PgConnectRun() {
    for (int end : m_wake) {
        if (end >= 0) {
            ::close(end);
        }
    }
}

void PgConnectRun::Break() {
    const char wake = 1;
    if (m_wake[1] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &wake, 1);
    }
}

PgConnectRun::End PgConnectRun::Run(PGconn* connection, std::chrono::seconds timeout) {
    using Clock = std::chrono::steady_clock;
    if (connection == nullptr || PQstatus(connection) == CONNECTION_BAD) {
        return End::Failed;
    }
    const Clock::time_point deadline = Clock::now() + timeout;
    // Right after the start libpq waits to write, as its own loop does.
    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    for (;;) {
        if (step == PGRES_POLLING_OK) {
            return End::Connected;
        }
        if (step == PGRES_POLLING_FAILED) {
            return End::Failed;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return End::TimedOut;
        }
        // The socket may change from one address of the host to the next.
        pollfd watched[2] = {
            {PQsocket(connection), short(step == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0},
            {m_wake[0], POLLIN, 0}};
        const int ready = ::poll(watched, 2, int(std::min<long long>(left, INT_MAX)));
        if (ready < 0 && errno != EINTR) {
            m_waitError = errno;
            return End::WaitFailed;
        }
        if ((watched[1].revents & POLLIN) != 0) {
            return End::Broken;
        }
        if (ready > 0) {
            step = PQconnectPoll(connection);
        }
    }
}
