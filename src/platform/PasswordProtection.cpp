#include "platform/PasswordProtection.h"

#include "platform/CLogFile.h"
#include "platform/PrivateFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <sodium.h>
#include <unistd.h>

namespace {

const QString Mark = QStringLiteral("KVP1.");

QMutex keyLock;

// Reads a key file that exists: its bytes, or nothing when it cannot be read or is no key.
std::optional<QByteArray> readKey(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray key = file.readAll();
    if (key.size() != crypto_secretbox_KEYBYTES)
        return std::nullopt;
    return key;
}

// Makes the key file when none exists. The key is written whole to a private temporary file
// that is then linked to the key's name, which fails when the name exists already: of two first
// starts one key wins and both use it, and a reader never sees half a key.
std::optional<QByteArray> createKey(const QString& path) {
    if (!PrivateFile::ensureFolder(QFileInfo(path).absolutePath()))
        return std::nullopt;
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    QTemporaryFile staged(path + QStringLiteral(".XXXXXX"));
    if (!staged.open() || !staged.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        staged.write(key) != key.size() || !staged.flush() || ::fsync(staged.handle()) != 0)
        return std::nullopt;
    const QByteArray target = QFile::encodeName(path);
    if (::link(QFile::encodeName(staged.fileName()).constData(), target.constData()) == 0)
        return key;
    if (errno == EEXIST)
        return readKey(path);
    return std::nullopt;
}

// The user's key, read or made once per run. Only a missing key file is made anew: a key file
// that cannot be read is left as it is, since replacing it would make every password stored
// under it unreadable, and nothing is protected until it can be read again.
std::optional<QByteArray> userKey() {
    QMutexLocker guard(&keyLock);
    static std::optional<QByteArray> cached;
    static QString cachedPath;
    const QString path = PasswordProtection::keyPath();
    if (cached && cachedPath == path)
        return cached;
    if (sodium_init() < 0)
        return std::nullopt;
    const bool exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    std::optional<QByteArray> key = exists ? readKey(path) : createKey(path);
    if (!key) {
        WriteLog(QStringLiteral("The password key %1 cannot be %2; no password is stored until it can be.")
                     .arg(path, exists ? QStringLiteral("read") : QStringLiteral("made")));
        return std::nullopt;
    }
    cached = std::move(key);
    cachedPath = path;
    return cached;
}

const unsigned char* bytes(const QByteArray& a) {
    return reinterpret_cast<const unsigned char*>(a.constData());
}
unsigned char* bytes(QByteArray& a) {
    return reinterpret_cast<unsigned char*>(a.data());
}

} // namespace

namespace PasswordProtection {

QString keyPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korvane/secret.key");
}

QString protect(const QString& password) {
    const std::optional<QByteArray> key = userKey();
    if (!key)
        return {};
    const QByteArray plain = password.toUtf8();
    QByteArray nonce(crypto_secretbox_NONCEBYTES, '\0');
    randombytes_buf(nonce.data(), std::size_t(nonce.size()));
    QByteArray cipher(plain.size() + qsizetype(crypto_secretbox_MACBYTES), '\0');
    crypto_secretbox_easy(bytes(cipher), bytes(plain), std::size_t(plain.size()), bytes(nonce), bytes(*key));
    return Mark + QString::fromLatin1((nonce + cipher).toHex());
}

bool isProtected(const QString& text) {
    return text.startsWith(Mark);
}

std::optional<QString> unprotect(const QString& text) {
    if (!isProtected(text))
        return std::nullopt;
    const QString hex = text.mid(Mark.size());
    for (QChar c : hex)
        if (!c.isDigit() && !(c >= u'a' && c <= u'f'))
            return std::nullopt;
    const QByteArray sealed = QByteArray::fromHex(hex.toLatin1());
    if (sealed.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    const std::optional<QByteArray> key = userKey();
    if (!key)
        return std::nullopt;
    const QByteArray nonce = sealed.left(crypto_secretbox_NONCEBYTES);
    const QByteArray cipher = sealed.mid(crypto_secretbox_NONCEBYTES);
    QByteArray plain(cipher.size() - qsizetype(crypto_secretbox_MACBYTES), '\0');
    if (crypto_secretbox_open_easy(bytes(plain), bytes(cipher), std::size_t(cipher.size()), bytes(nonce),
                                   bytes(*key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace PasswordProtection
