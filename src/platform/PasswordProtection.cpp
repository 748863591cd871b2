#include "platform/PasswordProtection.h"

#include "platform/CLogFile.h"
#include "platform/PrivateFile.h"
#include "platform/SecretText.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <memory>
#include <sodium.h>
#include <unistd.h>

namespace {

const QString Mark = QStringLiteral("KVP1.");

QMutex keyLock;

// The key in memory of its own: locked out of swap, guarded against stray reads and writes,
// never in a core file's ordinary heap, and wiped when freed.
class GuardedKey {
public:
    GuardedKey() : m_bytes(static_cast<unsigned char*>(sodium_malloc(crypto_secretbox_KEYBYTES))) {}
    ~GuardedKey() { sodium_free(m_bytes); }
    GuardedKey(const GuardedKey&) = delete;
    GuardedKey& operator=(const GuardedKey&) = delete;

    bool valid() const { return m_bytes != nullptr; }
    unsigned char* writable() {
        sodium_mprotect_readwrite(m_bytes);
        return m_bytes;
    }
    // No access at all until the next use.
    void seal() { sodium_mprotect_noaccess(m_bytes); }
    // Readable while the use lasts.
    const unsigned char* open() {
        sodium_mprotect_readonly(m_bytes);
        return m_bytes;
    }

private:
    unsigned char* m_bytes;
};

// Reads a key file that exists into the key: false when it cannot be read or is no key.
bool readKey(const QString& path, GuardedKey& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != crypto_secretbox_KEYBYTES)
        return false;
    const bool whole = file.read(reinterpret_cast<char*>(key.writable()), crypto_secretbox_KEYBYTES) ==
                           crypto_secretbox_KEYBYTES &&
                       file.atEnd();
    key.seal();
    return whole;
}

// Makes the key file when none exists. The key is written whole to a private temporary file
// that is then linked to the key's name, which fails when the name exists already: of two first
// starts one key wins and both use it, and a reader never sees half a key.
bool createKey(const QString& path, GuardedKey& key) {
    if (!PrivateFile::ensureFolder(QFileInfo(path).absolutePath()))
        return false;
    unsigned char* made = key.writable();
    crypto_secretbox_keygen(made);
    QTemporaryFile staged(path + QStringLiteral(".XXXXXX"));
    const bool written = staged.open() &&
                         staged.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         staged.write(reinterpret_cast<const char*>(made), crypto_secretbox_KEYBYTES) ==
                             crypto_secretbox_KEYBYTES &&
                         staged.flush() && ::fsync(staged.handle()) == 0;
    key.seal();
    if (!written)
        return false;
    const QByteArray target = QFile::encodeName(path);
    if (::link(QFile::encodeName(staged.fileName()).constData(), target.constData()) == 0)
        return true;
    if (errno == EEXIST)
        return readKey(path, key);
    return false;
}

// The user's key, read or made once per run (null when it cannot be had); used under keyLock.
// Only a missing key file is made anew: a key file that cannot be read is left as it is, since
// replacing it would make every password stored under it unreadable, and nothing is protected
// until it can be read again.
GuardedKey* userKey() {
    static std::unique_ptr<GuardedKey> cached;
    static QString cachedPath;
    const QString path = PasswordProtection::keyPath();
    if (cached && cachedPath == path)
        return cached.get();
    cached.reset();
    if (sodium_init() < 0)
        return nullptr;
    auto key = std::make_unique<GuardedKey>();
    const bool exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    if (!key->valid() || !(exists ? readKey(path, *key) : createKey(path, *key))) {
        WriteLog(QStringLiteral("The password key %1 cannot be %2; no password is stored until it can be.")
                     .arg(path, exists ? QStringLiteral("read") : QStringLiteral("made")));
        return nullptr;
    }
    cached = std::move(key);
    cachedPath = path;
    return cached.get();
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
    QMutexLocker guard(&keyLock);
    GuardedKey* key = userKey();
    if (key == nullptr)
        return {};
    QByteArray plain = password.toUtf8();
    QByteArray nonce(crypto_secretbox_NONCEBYTES, '\0');
    randombytes_buf(nonce.data(), std::size_t(nonce.size()));
    QByteArray cipher(plain.size() + qsizetype(crypto_secretbox_MACBYTES), '\0');
    crypto_secretbox_easy(bytes(cipher), bytes(plain), std::size_t(plain.size()), bytes(nonce), key->open());
    key->seal();
    SecretText::wipe(plain);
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
    QMutexLocker guard(&keyLock);
    GuardedKey* key = userKey();
    if (key == nullptr)
        return std::nullopt;
    const QByteArray nonce = sealed.left(crypto_secretbox_NONCEBYTES);
    const QByteArray cipher = sealed.mid(crypto_secretbox_NONCEBYTES);
    QByteArray plain(cipher.size() - qsizetype(crypto_secretbox_MACBYTES), '\0');
    const bool opened = crypto_secretbox_open_easy(bytes(plain), bytes(cipher), std::size_t(cipher.size()),
                                                   bytes(nonce), key->open()) == 0;
    key->seal();
    if (!opened)
        return std::nullopt;
    QString password = QString::fromUtf8(plain);
    SecretText::wipe(plain);
    return password;
}

} // namespace PasswordProtection
