#include "platform/CLogFile.h"

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

CLogFile* KorvaneLogFile = nullptr;

namespace {

enum class Claim { Taken, Held, Impossible };

// Locks the claim file of a log for this copy. A lock of the file rather than a lock file with
// this copy's name written in it: writing that file synced it to the disk, which held the start
// for milliseconds on a busy disk, and a copy that ended without a word leaves no claim behind.
Claim ClaimLog(const QString& claimPath, int& claim) {
    const QByteArray name = QFile::encodeName(claimPath);
    const int file = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        return Claim::Impossible;
    }
    int locked;
    do {
        locked = ::flock(file, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const Claim reason = errno == EWOULDBLOCK ? Claim::Held : Claim::Impossible;
        ::close(file);
        return reason;
    }
    claim = file;
    return Claim::Taken;
}

template <typename T> QByteArray streamed(T value) {
    std::ostringstream out;
    out << value;
    return QByteArray::fromStdString(out.str());
}

} // namespace

CLogFile::CLogFile() = default;

CLogFile::CLogFile(const QString& path) : m_path(path) {
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
}

CLogFile::~CLogFile() {
    if (m_claim >= 0) {
        ::close(m_claim);
    }
}

std::unique_ptr<CLogFile> CLogFile::OpenInFolder(const QString& folder) {
    // More copies than this at once are not expected; past them the logs are shared.
    constexpr int MostCopies = 64;
    const QString first = folder + QStringLiteral("/korvane.log");
    for (int copy = 1; copy <= MostCopies; ++copy) {
        const QString path = copy == 1 ? first : folder + QStringLiteral("/korvane-%1.log").arg(copy);
        int claim = -1;
        const Claim result = ClaimLog(path + QStringLiteral(".lock"), claim);
        if (result == Claim::Taken) {
            auto log = std::make_unique<CLogFile>(path);
            log->m_claim = claim;
            return log;
        }
        if (result == Claim::Impossible) {
            // No claim can be made here (a folder that cannot be written): neither can a log.
            break;
        }
    }
    return std::make_unique<CLogFile>(first);
}

void CLogFile::Output(const QByteArray& text) {
    if (m_path.isEmpty())
        return;
    std::lock_guard guard(m_lock);
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(text);
}

void CLogFile::PrintCurTime() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate d = now.date();
    const QTime t = now.time();
    Output(QStringLiteral("%1/%2/%3, %4:%5:%6 - \n\n")
               .arg(d.year())
               .arg(d.month())
               .arg(d.day())
               .arg(t.hour())
               .arg(t.minute())
               .arg(t.second())
               .toUtf8());
}

void CLogFile::LOGERROR(const char* format, ...) {
    std::lock_guard guard(m_lock);
    PrintCurTime();
    if (!format)
        return;
    QByteArray text;
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            text += *p;
            continue;
        }
        const char conversion = p[1];
        if (conversion == 'd') {
            text += streamed(va_arg(args, int));
            ++p;
        } else if (conversion == 'u') {
            text += streamed(va_arg(args, unsigned int));
            ++p;
        } else if (conversion == 'f') {
            text += streamed(va_arg(args, double));
            ++p;
        } else if (conversion == 's') {
            if (const char* s = va_arg(args, const char*))
                text += s;
            ++p;
        } else if (conversion == 'l') {
            if (p[2] == 'd') {
                text += streamed(va_arg(args, long));
                p += 2;
            } else if (p[2] == 'u') {
                text += streamed(va_arg(args, unsigned long));
                p += 2;
            } else {
                // "%l" and an unknown letter: the two characters vanish, the letter is text.
                ++p;
            }
        } else {
            text += '%';
        }
    }
    va_end(args);
    text += '\n';
    Output(text);
}

CLogFile& CLogFile::operator<<(unsigned int value) {
    Output(streamed(value));
    return *this;
}
CLogFile& CLogFile::operator<<(int value) {
    Output(streamed(value));
    return *this;
}
CLogFile& CLogFile::operator<<(long value) {
    Output(streamed(value));
    return *this;
}
CLogFile& CLogFile::operator<<(unsigned long value) {
    Output(streamed(value));
    return *this;
}
CLogFile& CLogFile::operator<<(double value) {
    Output(streamed(value));
    return *this;
}
CLogFile& CLogFile::operator<<(const char* text) {
    if (text)
        Output(QByteArray(text));
    return *this;
}
CLogFile& CLogFile::operator<<(char c) {
    Output(QByteArray(1, c));
    return *this;
}

void WriteLog(const char* text) {
    if (KorvaneLogFile)
        KorvaneLogFile->LOGERROR("%s", text);
}

void WriteLog(const QString& text) {
    WriteLog(text.toUtf8().constData());
}
