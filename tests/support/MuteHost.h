#pragma once

#include <QString>
#include <atomic>
#include <thread>

// A loopback TCP port that takes each connection and never says a word, on a thread of its own,
// as a server that hangs in its handshake; unlike a bare listener it notices the client going:
// a client's socket closed counts as soon as it reaches this side.
class MuteHost {
public:
    MuteHost();
    ~MuteHost();
    MuteHost(const MuteHost&) = delete;
    MuteHost& operator=(const MuteHost&) = delete;

    bool isListening() const { return m_listener >= 0; }
    QString port() const { return QString::number(m_port); }
    // Connections taken, and those of them their client has closed.
    int accepted() const { return m_accepted.load(); }
    int closed() const { return m_closed.load(); }

private:
    void Serve();

    int m_port = 0; // before the socket, whose making sets it
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_closed{0};
    std::thread m_thread;
};
