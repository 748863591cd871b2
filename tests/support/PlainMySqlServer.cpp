#include "support/PlainMySqlServer.h"

#include "support/LoopbackListen.h"

#include <QByteArray>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Long password, long flag, with-db, protocol 4.1, transactions, secure connection, multi
// statements and results, plugin auth; never the TLS bit (0x800).
constexpr quint32 Capabilities = 0x000BA20D;
constexpr int WaitMilliseconds = 100;

QByteArray packet(const QByteArray& payload, char sequence) {
    QByteArray bytes;
    const auto size = static_cast<quint32>(payload.size());
    bytes.append(char(size & 0xff)).append(char((size >> 8) & 0xff)).append(char((size >> 16) & 0xff));
    return bytes.append(sequence).append(payload);
}

QByteArray handshake() {
    QByteArray payload;
    payload.append(char(10)).append("5.5.5-10.11.0-plain").append('\0');
    payload.append("\x01\0\0\0", 4);
    payload.append("abcdefgh").append('\0');
    payload.append(char(Capabilities & 0xff)).append(char((Capabilities >> 8) & 0xff));
    payload.append(char(45)).append("\x02\0", 2);
    payload.append(char((Capabilities >> 16) & 0xff)).append(char((Capabilities >> 24) & 0xff));
    payload.append(char(21)).append(QByteArray(10, '\0'));
    payload.append("ijklmnopqrst").append('\0');
    return packet(payload.append("mysql_native_password").append('\0'), 0);
}

bool readable(int socket) {
    pollfd entry{socket, POLLIN, 0};
    return ::poll(&entry, 1, WaitMilliseconds) > 0;
}

bool sendAll(int socket, const QByteArray& bytes) {
    return ::send(socket, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

} // namespace

PlainMySqlServer::PlainMySqlServer() : m_socket(ListenOnLoopback(m_port)) {
    if (m_socket >= 0)
        m_thread = std::thread([this] { serve(); });
}

PlainMySqlServer::~PlainMySqlServer() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
}

void PlainMySqlServer::serve() {
    while (!m_stop) {
        if (!readable(m_socket))
            continue;
        const int client = ::accept(m_socket, nullptr, nullptr);
        if (client < 0)
            continue;
        greet(client);
        ::close(client);
    }
}

void PlainMySqlServer::greet(int client) {
    if (!sendAll(client, handshake()))
        return;
    // The login packet, then an OK; everything after it is read and left unanswered.
    char buffer[4096];
    bool answered = false;
    while (!m_stop) {
        if (!readable(client))
            continue;
        if (::recv(client, buffer, sizeof buffer, 0) <= 0)
            return;
        if (!answered) {
            answered = true;
            // Counted before the OK, which ends the client's wait.
            ++m_logins;
            if (!sendAll(client, packet(QByteArray("\0\0\0\x02\0\0\0", 7), 2)))
                return;
        }
    }
}
