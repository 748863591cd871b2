#include "Network/LocalChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <utility>

namespace {

constexpr int TimeoutMs = 2000;

class Listener final : public NetworkCalls::LocalListener {
public:
    Listener(NetworkCalls::PeerCheck peerCheck, NetworkCalls::MessageSink sink)
        : m_peerCheck(peerCheck), m_sink(std::move(sink)) {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { OnConnection(); });
    }

    QLocalServer& Server() { return m_server; }

private:
    void OnConnection() {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!m_peerCheck(socket->socketDescriptor())) {
                socket->abort();
                continue;
            }
            // The message is read whole once the other end has said all and gone.
            auto message = std::make_shared<QByteArray>();
            QObject::connect(socket, &QLocalSocket::readyRead, &m_server,
                             [socket, message] { *message += socket->readAll(); });
            QObject::connect(socket, &QLocalSocket::disconnected, &m_server, [this, socket, message] {
                *message += socket->readAll();
                m_sink(*message);
            });
        }
    }

    NetworkCalls::PeerCheck m_peerCheck;
    NetworkCalls::MessageSink m_sink;
    QLocalServer m_server;
};

} // namespace

namespace LocalChannel {

bool Send(const QString& path, const QByteArray& message, NetworkCalls::PeerCheck peerCheck) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(TimeoutMs) || !peerCheck(socket.socketDescriptor())) {
        return false;
    }
    socket.write(message);
    const bool written = socket.waitForBytesWritten(TimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(TimeoutMs);
    }
    return written;
}

std::unique_ptr<NetworkCalls::LocalListener> Listen(const QString& path, NetworkCalls::PeerCheck peerCheck,
                                                    NetworkCalls::MessageSink sink, QString* error) {
    auto listener = std::make_unique<Listener>(peerCheck, std::move(sink));
    // No listener of this user answered: a socket left over from a crashed run may still be there.
    QLocalServer::removeServer(path);
    if (!listener->Server().listen(path)) {
        *error = listener->Server().errorString();
        return nullptr;
    }
    return listener;
}

} // namespace LocalChannel
