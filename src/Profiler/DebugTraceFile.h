#pragma once

#include <QString>

// The debugger's trace file "kvndbg.dmp": one line per stop with the unit's owner, name,
// namespace and line, right-aligned in 30, 30, 5 and 5 characters. It lives in the data folder,
// readable by its user alone; a symbolic link in its place is not followed.
class DebugTraceFile {
public:
    DebugTraceFile() = default;
    ~DebugTraceFile();
    DebugTraceFile(const DebugTraceFile&) = delete;
    DebugTraceFile& operator=(const DebugTraceFile&) = delete;

    // Opens the file in the folder, emptied; false when it cannot be opened.
    bool Open(const QString& folder);
    bool IsOpen() const { return m_fd >= 0; }
    const QString& Path() const { return m_path; }
    void Write(const QString& owner, const QString& name, const QString& nameSpace, const QString& line);
    void Close();

    // The line for one stop, line feed included.
    static QByteArray Line(const QString& owner, const QString& name, const QString& nameSpace,
                           const QString& line);

private:
    int m_fd = -1;
    QString m_path;
};
