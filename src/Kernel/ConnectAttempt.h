#pragma once

#include <functional>
#include <memory>

class AConnection;

// Opens a connection on a worker thread while the calling thread goes on handling its events, so
// that the window keeps painting while a host is slow or silent. The boxes the login asks for are
// held back and shown on the calling thread when it returns. An attempt given up before the
// login returns breaks its connect where the client library lets it (AConnection::BreakConnect)
// and leaves the connection to the worker, which closes it as soon as the login ends.
class ConnectAttempt {
public:
    // True when the login connected.
    using Login = std::function<bool(AConnection&)>;
    enum class Outcome { Connected, Failed };
    // What the calling thread does once the login has ended, after the boxes it asked for.
    using Answered = std::function<void(Outcome outcome)>;

    ConnectAttempt(std::unique_ptr<AConnection> connection, Login login);
    // Gives up an attempt that still runs, or that was started and never run.
    ~ConnectAttempt();
    ConnectAttempt(const ConnectAttempt&) = delete;
    ConnectAttempt& operator=(const ConnectAttempt&) = delete;

    // Hands the login to its worker and returns at once. answered runs on the calling thread, in
    // its own event loop, when the login ends, unless the attempt was given up or destroyed
    // first. Once.
    void Start(Answered answered);
    // Gives up a login that has not answered yet: its connect is broken and its answer dropped.
    // True when a connect under way was broken.
    bool Abandon();
    // Started, and neither answered nor given up.
    bool IsRunning() const;
    // The connection after Connected or Failed (a failed one holds the error); null otherwise.
    std::unique_ptr<AConnection> TakeConnection();

private:
    struct State;
    std::shared_ptr<State> m_state;
    bool m_started = false;
};
