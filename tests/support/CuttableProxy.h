#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

// A loopback TCP relay between a client and a server, on a thread of its own, that a test can
// cut: every relayed connection is closed at once, as a network failure or a server that went
// away closes it, and no new one is taken. The client then meets a real read or write error.
// A test can also hold it: nothing is relayed until it lets go, as a server that is slow to answer
// keeps its client waiting.
class CuttableProxy {
public:
    // Listens on a free port of 127.0.0.1 and relays each connection to the server.
    CuttableProxy(const QString& serverHost, int serverPort);
    ~CuttableProxy();
    CuttableProxy(const CuttableProxy&) = delete;
    CuttableProxy& operator=(const CuttableProxy&) = delete;

    // The port clients connect to; 0 when listening failed.
    int Port() const { return m_port; }
    // Closes every relayed connection and stops listening; returns once that is done.
    void Cut();
    // Relays nothing from now on until let go (false); what was sent meanwhile follows then.
    void Hold(bool held);
    // Relays as before until a client sends the bytes (one step of its protocol, such as a
    // command with its argument): what it sent with them is kept and the relay holds from then
    // on, as Hold(true). Let go, the kept bytes go first; letting go also forgets bytes not met.
    void HoldWhenClientSends(const QByteArray& bytes);
    // The relay keeps what a client sent with the bytes HoldWhenClientSends waits for.
    bool KeepsClientBytes() const;
    // The local ports of the connections the relay opened to the server, in order: the server
    // names a session by its peer's address, so a test can find the sessions that came through.
    QList<int> ServerSidePorts() const;

private:
    void Relay();
    // Moves what one side has sent to the other; false when that side or the other has closed.
    bool Pass(int from, int to, bool fromClient, bool heldWhenPolled);
    // Sends what the hold by HoldWhenClientSends kept on to the server.
    void SendKept();

    QString m_host;
    int m_serverPort;
    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_cut{false};
    std::atomic<bool> m_held{false};
    mutable std::mutex m_readLock;
    // Under m_readLock: the bytes a hold waits for, what it kept for the server's socket, and the
    // ports of the server's side.
    QByteArray m_holdAt;
    QByteArray m_kept;
    int m_keptFor = -1;
    QList<int> m_serverSidePorts;
    std::thread m_thread;
};
