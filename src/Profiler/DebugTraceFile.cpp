/*
 * Writes fixed-width trace lines straight to a file descriptor, where -1 stands for closed. Open,
 * Write and Close keep to that rule, so a trace that fails simply goes quiet.
 */
#include "Profiler/DebugTraceFile.h"

#include <QDir>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DebugTraceFile::~DebugTraceFile() {
    Close();
}

bool DebugTraceFile::Open(const QString& folder) {
    Close();
    m_path = QDir(folder).filePath(QStringLiteral("kvndbg.dmp"));
    // Emptied by truncating the file opened, never by a name that could be made to point
    // elsewhere in between.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The mode given to open applies only to a newly created file, so an existing one gets its
    // permissions set here. If either step fails, the file counts as not opened.
    if (m_fd >= 0 && (::fchmod(m_fd, 0600) != 0 || ::ftruncate(m_fd, 0) != 0)) {
        Close();
    }
    return IsOpen();
}

QByteArray DebugTraceFile::Line(const QString& owner, const QString& name, const QString& nameSpace,
                                const QString& line) {
    // Widths are counted in UTF-8 bytes: owner "HR" gets 28 blanks in front.
    const QByteArray fields[] = {owner.toUtf8(), name.toUtf8(), nameSpace.toUtf8(), line.toUtf8()};
    const int widths[] = {30, 30, 5, 5};
    QByteArray out;
    for (int i = 0; i < 4; ++i) {
        // Right-aligned; a longer text is not cut.
        out += QByteArray(std::max(0, widths[i] - int(fields[i].size())), ' ') + fields[i];
    }
    return out + '\n';
}

void DebugTraceFile::Write(const QString& owner, const QString& name, const QString& nameSpace,
                           const QString& line) {
    if (!IsOpen()) {
        return;
    }
    const QByteArray text = Line(owner, name, nameSpace, line);
    // A partial write counts as a failure too; closing makes every later Write return at once
    // until the file is opened again.
    if (::write(m_fd, text.constData(), std::size_t(text.size())) != text.size()) {
        Close();
    }
}

void DebugTraceFile::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    // Resetting the descriptor lets Close run repeatedly, as Open and the destructor both call it.
    m_fd = -1;
}
