#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <mutex>
#include <vector>

// One source line of a profiling run, as the line profiler reported it.
struct ProfilerRecord {
    QString schema;
    QString object;
    QString line;
    QString value;    // the fourth text of the report
    qint64 total = 0; // milliseconds
    qint64 hits = 0;

    // Whole milliseconds, rounded toward zero.
    qint64 Average() const { return hits != 0 ? total / hits : 0; }
    // "schema.object,line"
    QString Key() const;
    bool SameLine(const ProfilerRecord& other) const;
};

// The timings the line profiler gathers: the profiler's worker thread reports each step, and the
// time between two reports is added to the line of the later one. The editor's margin reads the
// entries while the run goes on, so every operation takes the lock and readers get copies.
//
// The numbers are kept as numbers. The fixed-width text is made only for display, so a key or
// value wider than its column shifts that one line on screen but never what is read back.
class ProfilerEntries {
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;
    // True when the step is to be timed by the millisecond clock, false for the tick count.
    using ClockChoice = std::function<bool()>;

    // Both time bases read one monotonic clock.
    ProfilerEntries();
    explicit ProfilerEntries(Clock clock, ClockChoice inMilliseconds = MeasureInMilliseconds);

    // The option "ProfileInMilliseconds" of the preference store is "1"; asked at every report.
    static bool MeasureInMilliseconds();

    // Starts a profiling run: no entries, and the millisecond clock measures from now. The tick
    // base keeps the time of the last report timed by it.
    void ClearProfiler();
    // One step of the profiler. With an empty schema or object it only restarts the measurement.
    void RegisterProfiler(const QString& schema, const QString& object, const QString& line,
                          const QString& value);

    // The entries in the order of their last update (an updated line moves to the end).
    std::vector<ProfilerRecord> GetRecords() const;
    // The same entries as the margin shows them, one FormatEntry text each.
    QStringList GetProfilerArray() const;

    // Key, value, total, average and hits right-aligned in 40, 10, 10, 10 and 10 columns, joined
    // by "-". Wider texts are shown whole.
    static QString FormatEntry(const ProfilerRecord& record);

private:
    void FindAndAddProfile(ProfilerRecord step);

    Clock m_clock;
    ClockChoice m_inMilliseconds;
    mutable std::mutex m_lock;
    std::vector<ProfilerRecord> m_records;
    qint64 m_millisecondBase = 0;
    qint64 m_tickBase = 0;
};
