#include "Makro/MacroFile.h"

#include "platform/WholeFileCommit.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <array>

namespace MacroFile {

namespace {

std::uint32_t field(const char* record, int index) {
    return qFromLittleEndian<std::uint32_t>(record + 4 * index);
}

} // namespace

Result Read(const QString& path, MacroEventList& events) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Result::CannotOpen;
    }
    std::array<char, RecordSize> record{};
    for (;;) {
        const qint64 got = file.read(record.data(), RecordSize);
        if (got < 0) {
            return Result::ReadError;
        }
        if (got < RecordSize) {
            return Result::Ok;
        }
        events.push_back({field(record.data(), 0), field(record.data(), 1), field(record.data(), 2),
                          field(record.data(), 3)});
    }
}

Result Write(const QString& path, const MacroEventList& events) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Result::CannotOpen;
    }
    std::array<char, RecordSize> record{};
    for (const MacroEvent& event : events) {
        qToLittleEndian(event.message, record.data());
        qToLittleEndian(event.paramL, record.data() + 4);
        qToLittleEndian(event.paramH, record.data() + 8);
        qToLittleEndian(event.time, record.data() + 12);
        if (file.write(record.data(), RecordSize) != RecordSize) {
            file.cancelWriting();
            return Result::WriteError;
        }
    }
    return CommitWholeFile(file) ? Result::Ok : Result::WriteError;
}

} // namespace MacroFile
