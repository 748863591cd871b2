#pragma once

#include <QString>
#include <memory>
#include <mutex>

// The program's plain-text log, "korvane.log" in the data folder. It is emptied when the writer
// is made and never held open: every write opens, appends and closes the file, so what was
// written survives a crash. Entries of different threads never interleave.
class CLogFile {
public:
    CLogFile();
    // Remembers the path and empties (or creates) the file. A file that cannot be made drops
    // every later write, silently.
    explicit CLogFile(const QString& path);
    ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // The log of this run in the folder: "korvane.log", unless another running copy of the
    // program writes it; then the first of "korvane-2.log", "korvane-3.log" ... that no running
    // copy writes, so one copy never empties the log of another. A log stays claimed until its
    // writer is gone (or its copy ended without a word).
    static std::unique_ptr<CLogFile> OpenInFolder(const QString& folder);

    // The UTC time stamp "%d/%d/%d, %d:%d:%d - " on a line of its own, then an empty line.
    void PrintCurTime();

    // One entry: the time stamp, the format with its conversions (%d %u %f %s %ld %lu) replaced
    // by the arguments, and a line feed. There are no widths or flags: a percent sign before
    // anything else is written as it stands.
    void LOGERROR(const char* format, ...);

    CLogFile& operator<<(unsigned int value);
    CLogFile& operator<<(int value);
    CLogFile& operator<<(long value);
    CLogFile& operator<<(unsigned long value);
    CLogFile& operator<<(double value);
    CLogFile& operator<<(const char* text);
    CLogFile& operator<<(char c);

    const QString& path() const { return m_path; }

private:
    void Output(const QByteArray& text);

    QString m_path;
    std::recursive_mutex m_lock;
    // The open claim file "<log>.lock" whose lock holds the log for this copy; -1 for none. The
    // kernel lets the lock go when the copy ends, however it ends.
    int m_claim = -1;
};

// The one log writer of the program; null before the application made it and after it is gone.
extern CLogFile* KorvaneLogFile;

// Writes one entry with the text exactly as given (it is never read as a format).
void WriteLog(const char* text);
void WriteLog(const QString& text);
