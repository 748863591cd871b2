#include "Editor/CCrystalTextBuffer.h"
#include "Editor/LineArrayGrowth.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype DetectionBlock = 32768;

const char* Separator(int mode) {
    static const char* const separators[] = {"\r\n", "\n\r", "\n"};
    return separators[mode];
}

// The line-end mode of a file: the first LF decides, however far into the file it stands (a
// dump whose first line is longer than a block still loads as lines).
int DetectMode(const char* data, qsizetype size) {
    const auto* lf = static_cast<const char*>(std::memchr(data, '\n', static_cast<std::size_t>(size)));
    if (lf == nullptr) {
        return 0;
    }
    const qsizetype at = lf - data;
    if (at > 0 && data[at - 1] == '\r') {
        return 0;
    }
    if (at + 1 < size && data[at + 1] == '\r') {
        return 1;
    }
    return 2;
}

bool IsAscii(const char* data, qsizetype size) {
    std::uint64_t high = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        high |= word;
    }
    for (; i < size; ++i) {
        high |= static_cast<unsigned char>(data[i]);
    }
    return (high & 0x8080808080808080ULL) == 0;
}

// Reads the whole of a regular file. Opening without blocking first means a pipe or device that
// slipped past the check cannot stall the window.
bool ReadRegularFile(const QString& path, QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        bytes.resize(static_cast<qsizetype>(info.st_size));
        qsizetype used = 0;
        for (;;) {
            if (used == bytes.size()) {
                bytes.resize(bytes.size() + DetectionBlock); // the file grew while it was read
            }
            const ssize_t got =
                ::read(fd, bytes.data() + used, static_cast<std::size_t>(bytes.size() - used));
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0) {
                break;
            }
            used += got;
        }
        bytes.resize(used);
    }
    ::close(fd);
    return ok;
}

} // namespace

bool CCrystalTextBuffer::LoadFromFile(const QString& path, int mode) {
    Q_ASSERT(m_lines.empty() && mode >= -1 && mode <= 2);
    const QFileInfo info(path);
    if (!info.isFile()) {
        return false;
    }
    QByteArray bytes;
    if (!ReadRegularFile(path, bytes)) {
        return false;
    }
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (mode == -1) {
        mode = DetectMode(data, size);
    }
    const char* separator = Separator(mode);
    const bool pair = separator[1] != '\0';

    // A separator of two bytes whose second byte does not follow its first is no line end, and
    // that second byte does not start a separator either: CR CR LF ends no line in mode 0.
    std::vector<SLineInfo> lines;
    qsizetype start = 0;
    qsizetype from = 0;
    while (from < size) {
        const auto* hit = static_cast<const char*>(
            std::memchr(data + from, separator[0], static_cast<std::size_t>(size - from)));
        if (hit == nullptr) {
            break;
        }
        const qsizetype at = hit - data;
        if (!pair) {
            lines.push_back({LineText::Borrow(data + start, static_cast<int>(at - start)), 0});
            start = from = at + 1;
        } else if (at + 1 < size && data[at + 1] == separator[1]) {
            lines.push_back({LineText::Borrow(data + start, static_cast<int>(at - start)), 0});
            start = from = at + 2;
        } else {
            from = at + 2;
        }
    }
    lines.push_back({LineText::Borrow(data + start, static_cast<int>(size - start)), 0});

    Encoding encoding = Encoding::Utf8;
    if (!IsAscii(data, size)) {
        // Valid UTF-8 throughout is read as UTF-8; anything else as Latin-1, byte for byte.
        std::vector<std::pair<std::size_t, QString>> decoded;
        for (std::size_t i = 0; i < lines.size() && encoding == Encoding::Utf8; ++i) {
            const LineText& line = lines[i].text;
            if (line.IsAscii()) {
                continue;
            }
            QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                               QStringConverter::Flag::Stateless);
            QString text =
                decoder.decode(QByteArrayView(reinterpret_cast<const char*>(line.Bytes()), line.Length()));
            if (decoder.hasError()) {
                encoding = Encoding::Latin1;
            } else {
                decoded.emplace_back(i, std::move(text));
            }
        }
        if (encoding == Encoding::Utf8) {
            for (auto& [index, text] : decoded) {
                lines[index].text = LineText(text);
            }
        }
    }

    m_loadedBytes = std::move(bytes);
    LineArrayGrowth::Reserve(lines, lines.size() + 1);
    m_lines = std::move(lines);
    m_crlfMode = mode;
    m_encoding = encoding;
    Initialised(::access(QFile::encodeName(path).constData(), W_OK) != 0);
    UpdateViews(nullptr, nullptr, TextUpdate::Reset, -1);
    return true;
}

QByteArray CCrystalTextBuffer::EncodeLine(int line, Encoding encoding) const {
    const LineText& text = m_lines[line].text;
    if (text.IsWide()) {
        return text.ToString().toUtf8();
    }
    const auto* bytes = reinterpret_cast<const char*>(text.Bytes());
    if (encoding == Encoding::Latin1 || text.IsAscii()) {
        return QByteArray::fromRawData(bytes, text.Length());
    }
    return QString::fromLatin1(bytes, text.Length()).toUtf8();
}

bool CCrystalTextBuffer::SaveToFile(const QString& path, int mode, bool clearModified) {
    Q_ASSERT(m_init && mode >= -1 && mode <= 2);
    if (mode == -1) {
        mode = m_crlfMode;
    }
    // A Latin-1 text that took characters Latin-1 cannot hold is written as UTF-8, so none is lost.
    Encoding encoding = m_encoding;
    for (int line = 0; encoding == Encoding::Latin1 && line < GetLineCount(); ++line) {
        if (m_lines[line].text.IsWide()) {
            encoding = Encoding::Utf8;
        }
    }
    const QFileInfo target(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    m_saveError.clear();
    // Unbuffered, so that a full disk shows in the write that meets it: a buffered file reports
    // a short write at its commit as success and the old file would be replaced by a cut one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_saveError = file.errorString();
        return false;
    }
    if (target.exists()) {
        file.setPermissions(target.permissions());
    }
    const char* separator = Separator(mode);
    const int count = GetLineCount();
    constexpr qsizetype ChunkSize = 64 * 1024;
    QByteArray chunk;
    chunk.reserve(ChunkSize + 1024);
    const auto writeChunk = [&file, &chunk] {
        for (qsizetype written = 0; written < chunk.size();) {
            const qint64 result = file.write(chunk.constData() + written, chunk.size() - written);
            if (result <= 0) {
                return false;
            }
            written += result;
        }
        chunk.clear();
        return true;
    };
    for (int line = 0; line < count; ++line) {
        chunk += EncodeLine(line, encoding);
        if (line + 1 < count) {
            chunk += separator;
        }
        if ((chunk.size() >= ChunkSize || line + 1 == count) && !writeChunk()) {
            m_saveError = file.errorString();
            file.cancelWriting();
            return false;
        }
    }
    if (m_createBackupFile && target.exists()) {
        const QString backup = path + QStringLiteral(".bak");
        QFile::remove(backup);
        if (QFile source(path); !source.copy(backup)) {
            m_saveError = source.errorString();
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        m_saveError = file.errorString();
        return false;
    }
    m_encoding = encoding;
    if (clearModified) {
        SetModified(false);
        m_syncPosition = m_undoPosition;
    }
    return true;
}
