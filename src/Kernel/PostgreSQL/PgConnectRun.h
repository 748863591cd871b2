#pragma once

#include <chrono>
#include <libpq-fe.h>

// Takes a connect libpq has started (PQconnectStartParams) to its end on the calling thread, as
// libpq's blocking connect does, with the connect timeout over the whole of it; but another
// thread can end it at once (Break), which a blocking connect cannot be: the run waits for the
// server on the connection's socket and on a wake-up beside it.
class PgConnectRun {
public:
    // WaitFailed: the wait on the socket itself failed (WaitError says why); libpq's connect is
    // left half way then, as after a timeout.
    enum class End { Connected, Failed, TimedOut, Broken, WaitFailed };

    PgConnectRun();
    ~PgConnectRun();
    PgConnectRun(const PgConnectRun&) = delete;
    PgConnectRun& operator=(const PgConnectRun&) = delete;

    // Polls the connection until it is in, has failed, the timeout has passed or Break was called.
    End Run(PGconn* connection, std::chrono::seconds timeout);
    // From any thread, while the run lives: Run ends with Broken, at once when it waits.
    void Break();
    // The system's error of the wait that ended the run with WaitFailed.
    int WaitError() const { return m_waitError; }

private:
    int m_wake[2] = {-1, -1};
    int m_waitError = 0;
};
