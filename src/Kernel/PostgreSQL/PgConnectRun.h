#pragma once

#include "Kernel/ConnectBreak.h"

#include <chrono>
#include <libpq-fe.h>

// Takes a connect libpq has started (PQconnectStartParams) to its end on the calling thread, as
// libpq's blocking connect does, with the connect timeout over the whole of it; but another
// thread can end it at once through its ConnectBreak, which a blocking connect cannot be: the run
// waits for the server on the connection's socket and on the break beside it.
class PgConnectRun {
public:
    // WaitFailed: the wait on the socket itself failed (the break's WaitError says why); libpq's
    // connect is left half way then, as after a timeout.
    enum class End { Connected, Failed, TimedOut, Broken, WaitFailed };

    // Polls the connection until it is in, has failed, the timeout has passed or it was broken.
    static End Run(PGconn* connection, std::chrono::seconds timeout, ConnectBreak& breaks);
};
