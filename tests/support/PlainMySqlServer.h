#pragma once

#include <QString>
#include <atomic>
#include <thread>

// A loopback MySQL server that offers no TLS: it greets every client with a protocol 10 handshake
// without the TLS capability, takes whatever login follows with an OK and answers nothing more.
// Stands for a server a client must not reach in clear unless told it may.
class PlainMySqlServer {
public:
    PlainMySqlServer();
    ~PlainMySqlServer();
    PlainMySqlServer(const PlainMySqlServer&) = delete;
    PlainMySqlServer& operator=(const PlainMySqlServer&) = delete;

    bool isListening() const { return m_socket >= 0; }
    QString port() const { return QString::number(m_port); }
    // The logins that reached the OK.
    int logins() const { return m_logins; }

private:
    void serve();
    void greet(int client);

    int m_port = 0; // before the socket, whose making sets it
    int m_socket = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_logins{0};
    std::thread m_thread;
};
