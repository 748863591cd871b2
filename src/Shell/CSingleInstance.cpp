#include "Shell/CSingleInstance.h"

#include "Shell/PrivateSocket.h"
#include "platform/CLogFile.h"
#include "platform/Registry.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>
#include <unistd.h>

namespace {

constexpr int TimeoutMs = 2000;

} // namespace

CSingleInstance::CSingleInstance() = default;
CSingleInstance::~CSingleInstance() = default;

QString CSingleInstance::GetClassNameA() const {
    // One instance per user and settings store: a program run with another settings home (as
    // the tests do) is another user's program.
    const QByteArray store =
        QCryptographicHash::hash(Registry::storePath().toUtf8(), QCryptographicHash::Sha1);
    return Strings::english(StringId::MainFrameTitle) + QStringLiteral("Class-") + QString::number(getuid()) +
           u'-' + QString::fromLatin1(store.toHex().left(12));
}

QString CSingleInstance::ServerPath() const {
    const QString folder = PrivateSocket::folder();
    return folder.isEmpty() ? QString() : folder + u'/' + GetClassNameA();
}

bool CSingleInstance::HandOver(const QString& path, const QStringList& arguments) const {
    // The working folder and the file names go to this user's own running instance only.
    if (!PrivateSocket::isOwnSocket(path)) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(TimeoutMs) || !PrivateSocket::peerIsThisUser(socket.socketDescriptor())) {
        return false;
    }
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << QDir::currentPath() << arguments;
    socket.write(message);
    const bool written = socket.waitForBytesWritten(TimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(TimeoutMs);
    }
    return written;
}

bool CSingleInstance::Create(const QStringList& arguments) {
    const QString path = ServerPath();
    if (path.isEmpty()) {
        WriteLog(QStringLiteral("CSingleInstance::Create -> no private folder for the socket"));
        return false;
    }
    if (HandOver(path, arguments)) {
        m_handedOver = true;
        return false;
    }
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // No instance of this user answered: a socket left over from a crashed run may still be there.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        WriteLog(QStringLiteral("CSingleInstance::Create -> ") + m_server->errorString());
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
    return true;
}

void CSingleInstance::OnConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PrivateSocket::peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        // The message is read whole once the other start has said all and gone.
        auto message = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [socket, message] { *message += socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, message] {
            *message += socket->readAll();
            QString workingFolder;
            QStringList arguments;
            QDataStream stream(*message);
            stream >> workingFolder >> arguments;
            if (stream.status() == QDataStream::Ok) {
                emit secondStart(arguments, workingFolder);
            }
        });
    }
}
