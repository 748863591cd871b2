#pragma once

#include <chrono>
#include <libpq-fe.h>

// Takes a connect libpq has started (PQconnectStartParams) to its end on the calling thread, as
// libpq's blocking connect does, with the connect timeout over the whole of it; but another
// thread can end it at once (Break), which a blocking connect cannot be: the run waits for the
// server on the connection's socket and on a wake-up beside it.
class PgConnectRun {
public:
    enum class End { Connected, Failed, TimedOut, Broken };

    PgConnectRun();
    ~PgConnectRun();
    PgConnectRun(const PgConnectRun&) = delete;
    PgConnectRun& operator=(const PgConnectRun&) = delete;

    // Polls the connection until it is in, has failed, the timeout has passed or Break was called.
    End Run(PGconn* connection, std::chrono::seconds timeout);
    // From any thread, while the run lives: Run ends with Broken, at once when it waits.
    void Break();

private:
    int m_wake[2] = {-1, -1};
};
