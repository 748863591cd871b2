#include "Shell/CSingleInstance.h"

#include "Network/NetworkModule.h"
#include "Shell/PrivateSocket.h"
#include "platform/CLogFile.h"
#include "platform/Registry.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <unistd.h>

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
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << QDir::currentPath() << arguments;
    return NetworkModule::Calls().sendLocal(path, message, &PrivateSocket::peerIsThisUser);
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
    QString error;
    m_listener = NetworkModule::Calls().listenLocal(
        path, &PrivateSocket::peerIsThisUser, [this](const QByteArray& message) { OnMessage(message); },
        &error);
    if (!m_listener) {
        WriteLog(QStringLiteral("CSingleInstance::Create -> ") + error);
        return false;
    }
    return true;
}

void CSingleInstance::OnMessage(const QByteArray& message) {
    QString workingFolder;
    QStringList arguments;
    QDataStream stream(message);
    stream >> workingFolder >> arguments;
    if (stream.status() == QDataStream::Ok) {
        emit secondStart(arguments, workingFolder);
    }
}
