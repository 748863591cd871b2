#include "Shell/CSingleInstance.h"

#include "platform/CLogFile.h"
#include "platform/Registry.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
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

bool CSingleInstance::HandOver(const QStringList& arguments) const {
    QLocalSocket socket;
    socket.connectToServer(GetClassNameA());
    if (!socket.waitForConnected(TimeoutMs)) {
        return false;
    }
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << arguments;
    socket.write(message);
    socket.waitForBytesWritten(TimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool CSingleInstance::Create(const QStringList& arguments) {
    if (HandOver(arguments)) {
        return false;
    }
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // No instance answered: a socket left over from a crashed run may still be there.
    QLocalServer::removeServer(GetClassNameA());
    if (!m_server->listen(GetClassNameA())) {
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
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QStringList arguments;
            QDataStream stream(socket->readAll());
            stream >> arguments;
            emit secondStart(arguments);
        });
    }
}
