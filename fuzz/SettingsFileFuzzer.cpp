// The per-user settings file reader on any bytes: the file is put where the store reads it, then
// every key and value is read as the program's registry helpers read them. What was read is
// written back by the next change and must read back the same.

#include "FuzzHome.h"
#include "FuzzInput.h"
#include "platform/Registry.h"

#include <QFile>
#include <QMap>

namespace {

using Snapshot = QMap<QString, QByteArray>; // "key path|value name" → type and data

void collect(HKEY parent, const QString& path, int depth, Snapshot& snapshot) {
    if (depth > 64) {
        return;
    }
    for (const QString& name : Registry::subKeyNames(parent)) {
        HKEY key = Registry::openKey(parent, name, KEY_READ);
        if (key == nullptr) {
            continue;
        }
        const QString keyPath = path + u'\\' + name;
        for (const QString& valueName : Registry::valueNames(key)) {
            std::uint32_t type = REG_NONE;
            QByteArray data;
            FuzzInput::Require(Registry::queryValue(key, valueName, type, data));
            snapshot.insert((keyPath + u'|' + valueName).toCaseFolded(),
                            QByteArray::number(type) + ':' + data);
        }
        collect(key, keyPath, depth + 1, snapshot);
        Registry::closeKey(key);
    }
}

Snapshot read() {
    Snapshot snapshot;
    collect(HKEY_CURRENT_USER, QStringLiteral("HKEY_CURRENT_USER"), 0, snapshot);
    collect(HKEY_LOCAL_MACHINE, QStringLiteral("HKEY_LOCAL_MACHINE"), 0, snapshot);
    return snapshot;
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FuzzInput::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FuzzInput::Require(file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzHome home;
    const QString path = Registry::storePath();
    // Seen without a file first, so the store reads the new one whatever its time stamp and size.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bad"));
    read();
    put(path, FuzzInput::Bytes(data, size));
    const Snapshot before = read();
    if (!QFile::exists(path)) {
        return 0; // not a settings file: it was put aside
    }

    // A change writes the whole store; read from the file again, it holds what was read.
    HKEY key =
        Registry::createKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Korvane\\Fuzz"), KEY_ALL_ACCESS);
    FuzzInput::Require(key != nullptr);
    FuzzInput::Require(Registry::setValue(key, QStringLiteral("Written"), REG_DWORD, QByteArray(4, '\1')));
    FuzzInput::Require(Registry::deleteValue(key, QStringLiteral("Written")));
    Registry::closeKey(key);
    const QByteArray written = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QFile::remove(path);
    read();
    put(path, written);
    Snapshot after = read();
    after.remove(QStringLiteral("HKEY_CURRENT_USER\\Software\\Korvane\\Fuzz|Written").toCaseFolded());
    FuzzInput::Require(after == before);
    return 0;
}
