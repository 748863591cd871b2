#include "Shell/PrivateSocket.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateSocket {

namespace {

constexpr mode_t OthersAccess = S_IRWXG | S_IRWXO;

bool ownedByUs(const struct stat& status) {
    return status.st_uid == getuid();
}

// The settings folder's own socket folder, made or closed to others; empty when it cannot be.
QString settingsFolder() {
    const QString parent =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/korvane");
    const QString path = parent + QStringLiteral("/instance");
    const QByteArray native = QFile::encodeName(path);
    // Made closed, so that it is never open to others for a moment.
    if (!QDir().mkpath(parent) || (mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST))
        return {};
    struct stat status {};
    if (lstat(native.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || !ownedByUs(status))
        return {};
    if ((status.st_mode & OthersAccess) != 0 && chmod(native.constData(), S_IRWXU) != 0)
        return {};
    return path;
}

} // namespace

bool isPrivateFolder(const QString& path) {
    struct stat status {};
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && ownedByUs(status) && (status.st_mode & OthersAccess) == 0;
}

QString folder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    return settingsFolder();
}

bool isOwnSocket(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           ownedByUs(status) && isPrivateFolder(QFileInfo(path).absolutePath());
}

bool peerIsThisUser(qintptr descriptor) {
    struct ucred peer {};
    socklen_t length = sizeof peer;
    return descriptor >= 0 && getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           length == sizeof peer && peer.uid == getuid();
}

} // namespace PrivateSocket
