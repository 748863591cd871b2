#pragma once

#include <mutex>

// Lets another thread end a connect that waits for its server on a worker. While the connect
// runs (a Running in its scope) it waits on its socket through Wait, and a break wakes that wait
// at once; the connect then closes its socket, which the server sees as the client going.
// Interrupt ends the connect under way only; GiveUp ends it and every later connect of the
// connection, for a connection whose attempt nobody waits for any more.
class ConnectBreak {
public:
    enum class Waited { Ready, Broken, TimedOut, Failed };

    ConnectBreak();
    ~ConnectBreak();
    ConnectBreak(const ConnectBreak&) = delete;
    ConnectBreak& operator=(const ConnectBreak&) = delete;

    // A connect under way, from its start (a host's name may take long to resolve) to its end.
    class Running {
    public:
        explicit Running(ConnectBreak& breaks);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        ConnectBreak& m_breaks;
    };

    // Waits until the socket has one of the poll events asked for (the ones it has go to
    // happened), the connect is broken, or timeoutMs has passed. A broken connect stays broken
    // until its Running ends. Failed: the wait itself failed, WaitError says why.
    Waited Wait(int socket, short events, int timeoutMs, short& happened);
    // The system's error of the last wait that Failed.
    int WaitError() const { return m_waitError; }

    // From any thread: the connect under way ends; true when one ran.
    bool Interrupt();
    // From any thread: the connect under way ends, and any later one ends at its first wait.
    // True when one ran.
    bool GiveUp();

private:
    void Wake();
    void Drain();

    std::mutex m_lock;
    bool m_running = false;
    bool m_givenUp = false;
    int m_wake[2] = {-1, -1};
    int m_waitError = 0;
};
