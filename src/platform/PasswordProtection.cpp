#include "platform/PasswordProtection.h"

#include "platform/PrivateFile.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <sodium.h>

namespace {

const QString Mark = QStringLiteral("KVP1.");

QMutex keyLock;

// The user's key, read or made once per run.
std::optional<QByteArray> userKey() {
    QMutexLocker guard(&keyLock);
    static std::optional<QByteArray> cached;
    static QString cachedPath;
    const QString path = PasswordProtection::keyPath();
    if (cached && cachedPath == path)
        return cached;
    if (sodium_init() < 0)
        return std::nullopt;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.readAll();
        if (key.size() != crypto_secretbox_KEYBYTES)
            return std::nullopt;
        cached = key;
    } else {
        QByteArray key(crypto_secretbox_KEYBYTES, '\0');
        crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
        if (!PrivateFile::write(path, key))
            return std::nullopt;
        cached = key;
    }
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
