#include "Kernel/PostgreSQL/PgConnectRun.h"

#include <algorithm>
#include <climits>
#include <poll.h>

PgConnectRun::End PgConnectRun::Run(PGconn* connection, std::chrono::seconds timeout, ConnectBreak& breaks) {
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
        short happened = 0;
        switch (breaks.Wait(PQsocket(connection), short(step == PGRES_POLLING_READING ? POLLIN : POLLOUT),
                            int(std::min<long long>(left, INT_MAX)), happened)) {
        case ConnectBreak::Waited::Broken:
            return End::Broken;
        case ConnectBreak::Waited::Failed:
            return End::WaitFailed;
        case ConnectBreak::Waited::TimedOut:
            break;
        case ConnectBreak::Waited::Ready:
            step = PQconnectPoll(connection);
            break;
        }
    }
}
