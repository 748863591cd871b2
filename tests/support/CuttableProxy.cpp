#include "support/CuttableProxy.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

int ConnectTo(const QString& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0) {
        return -1;
    }
    int connected = -1;
    for (addrinfo* at = found; at != nullptr && connected < 0; at = at->ai_next) {
        const int socket = ::socket(at->ai_family, at->ai_socktype, at->ai_protocol);
        if (socket >= 0 && ::connect(socket, at->ai_addr, at->ai_addrlen) == 0) {
            connected = socket;
        } else if (socket >= 0) {
            ::close(socket);
        }
    }
    freeaddrinfo(found);
    return connected;
}

void CloseBothWays(int socket) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

} // namespace

CuttableProxy::CuttableProxy(const QString& serverHost, int serverPort)
    : m_host(serverHost), m_serverPort(serverPort) {
    if (::pipe(m_wake) != 0) {
        return;
    }
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Relay(); });
}

CuttableProxy::~CuttableProxy() {
    Cut();
    if (m_listener >= 0) {
        ::close(m_listener);
    }
    for (int end : m_wake) {
        if (end >= 0) {
            ::close(end);
        }
    }
}

void CuttableProxy::Cut() {
    if (!m_thread.joinable()) {
        return;
    }
    m_cut.store(true);
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &wake, 1);
    m_thread.join();
}

void CuttableProxy::Hold(bool held) {
    {
        // Not while the relay reads: once the hold is on, what the client sends next stays unread.
        const std::lock_guard lock(m_readLock);
        m_held.store(held);
        if (!held) {
            m_holdAt.clear();
        }
    }
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &wake, 1);
}

void CuttableProxy::HoldWhenClientSends(const QByteArray& bytes) {
    const std::lock_guard lock(m_readLock);
    m_holdAt = bytes;
}

QList<int> CuttableProxy::ServerSidePorts() const {
    const std::lock_guard lock(m_readLock);
    return m_serverSidePorts;
}

bool CuttableProxy::KeepsClientBytes() const {
    const std::lock_guard lock(m_readLock);
    return m_keptFor >= 0;
}

void CuttableProxy::SendKept() {
    QByteArray kept;
    int to = -1;
    {
        const std::lock_guard lock(m_readLock);
        kept = std::exchange(m_kept, {});
        to = std::exchange(m_keptFor, -1);
    }
    // A server that has gone meanwhile takes nothing: the relay finds that on its next read.
    for (qsizetype sent = 0; to >= 0 && sent < kept.size();) {
        const ssize_t wrote =
            ::send(to, kept.constData() + sent, std::size_t(kept.size() - sent), MSG_NOSIGNAL);
        if (wrote <= 0) {
            break;
        }
        sent += wrote;
    }
}

bool CuttableProxy::Pass(int from, int to, bool fromClient, bool heldWhenPolled) {
    char buffer[16384];
    ssize_t read = 0;
    {
        const std::lock_guard lock(m_readLock);
        // Held since the round began to watch the socket: what it has waits for the let-go.
        if (m_held.load() && !heldWhenPolled) {
            return true;
        }
        read = ::recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
        if (read > 0 && fromClient && !m_holdAt.isEmpty() &&
            QByteArrayView(buffer, read).contains(QByteArrayView(m_holdAt))) {
            m_kept = QByteArray(buffer, read);
            m_keptFor = to;
            m_holdAt.clear();
            m_held.store(true);
            return true;
        }
    }
    if (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return true;
    }
    if (read <= 0) {
        return false;
    }
    for (ssize_t sent = 0; sent < read;) {
        const ssize_t wrote = ::send(to, buffer + sent, std::size_t(read - sent), MSG_NOSIGNAL);
        if (wrote <= 0) {
            return false;
        }
        sent += wrote;
    }
    return true;
}

void CuttableProxy::Relay() {
    // Each relayed connection: the client's socket and the server's.
    std::vector<std::pair<int, int>> pairs;
    while (!m_cut.load()) {
        // Held, the relayed sockets are not watched: what they have stays unread.
        const bool held = m_held.load();
        if (!held) {
            SendKept();
        }
        std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        for (const auto& [client, server] : pairs) {
            watched.push_back({client, short(held ? 0 : POLLIN), 0});
            watched.push_back({server, short(held ? 0 : POLLIN), 0});
        }
        if (::poll(watched.data(), nfds_t(watched.size()), -1) < 0 || m_cut.load()) {
            break;
        }
        if ((watched[0].revents & POLLIN) != 0) {
            char wake[16];
            [[maybe_unused]] const ssize_t drained = ::read(m_wake[0], wake, sizeof wake);
        }
        std::vector<std::pair<int, int>> open;
        for (std::size_t i = 0; i + 2 < watched.size(); i += 2) {
            const auto [client, server] = pairs.at(i / 2);
            const bool fromClient = watched[i + 2].revents == 0 || Pass(client, server, true, held);
            const bool fromServer = watched[i + 3].revents == 0 || Pass(server, client, false, held);
            if (fromClient && fromServer) {
                open.emplace_back(client, server);
            } else {
                CloseBothWays(client);
                CloseBothWays(server);
            }
        }
        if ((watched[1].revents & POLLIN) != 0) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            const int server = client >= 0 ? ConnectTo(m_host, m_serverPort) : -1;
            if (server >= 0) {
                open.emplace_back(client, server);
                sockaddr_storage local{};
                socklen_t length = sizeof local;
                if (::getsockname(server, reinterpret_cast<sockaddr*>(&local), &length) == 0) {
                    const auto* in = reinterpret_cast<const sockaddr_in*>(&local);
                    const std::lock_guard lock(m_readLock);
                    m_serverSidePorts.append(ntohs(in->sin_port));
                }
            } else if (client >= 0) {
                ::close(client);
            }
        }
        pairs.swap(open);
    }
    for (const auto& [client, server] : pairs) {
        CloseBothWays(client);
        CloseBothWays(server);
    }
}
