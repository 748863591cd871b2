#include "platform/CLogFile.h"

#include <QDateTime>
#include <QFile>
#include <cstdarg>
#include <sstream>

CLogFile* KorvaneLogFile = nullptr;

namespace {

template <typename T> QByteArray streamed(T value) {
    std::ostringstream out;
    out << value;
    return QByteArray::fromStdString(out.str());
}

} // namespace

CLogFile::CLogFile(const QString& path) : m_path(path) {
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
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
