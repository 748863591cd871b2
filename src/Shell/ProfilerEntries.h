#pragma once

#include "Profiler/ProfileSink.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

// One source line of a profiled run: the unit (owner, name, debugger namespace), the line and
// its figures.
struct ProfilerRecord {
    QString owner;
    QString name;
    QString nameSpace;
    int line = 0;
    qint64 total = 0; // in the units of the clock that measured it
    qint64 hits = 0;

    // Rounded toward zero.
    qint64 Average() const { return hits != 0 ? total / hits : 0; }
    // The unit: "owner.name,namespace".
    QString Key() const;
};

// The timings the line profiler gathers: the profiler's worker reports each line that has
// finished, and the time since the previous report is added to that line. Editors read the
// figures while a run goes on, so every operation takes the lock and readers get copies.
//
// The numbers are kept as numbers. The fixed-width text is made only for display, so a key wider
// than its column shifts that one line on screen but never what is read back.
class ProfilerEntries : public ProfileSink {
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;
    // True when the line is to be timed by the millisecond clock, false for the tick count.
    using ClockChoice = std::function<bool()>;

    // Both time bases read one monotonic clock.
    ProfilerEntries();
    // Without a choice, the clock is the one ChooseClock gave.
    explicit ProfilerEntries(Clock clock, ClockChoice inMilliseconds = {});

    // The option "ProfileInMilliseconds" of the preference store is "1". The store belongs to
    // the user-interface thread: it is read there when a run starts, never by the worker.
    static bool MeasureInMilliseconds();
    // The clock of the reports from now on (ticks until chosen); any thread.
    void ChooseClock(bool inMilliseconds) { m_millisecondsChosen.store(inMilliseconds); }

    // Starts a profile: no entries, and both clocks measure from now, so the first line of a run
    // never carries the time since the previous run.
    void ClearProfiler() override;
    void RegisterProfiler(const QString& owner, const QString& name, const QString& nameSpace,
                          int line) override;

    // The entries in the order of their last update (an updated line moves to the end).
    std::vector<ProfilerRecord> GetRecords() const;
    // The entries of one unit ("owner.name,namespace"), in the same order.
    std::vector<ProfilerRecord> GetRecordsOf(const QString& unitKey) const;
    // The entries as text, one FormatEntry each.
    QStringList GetProfilerArray() const;

    // Key, line, total, average and hits right-aligned in 40, 10, 10, 10 and 10 columns, joined
    // by "-". Wider texts are shown whole.
    static QString FormatEntry(const ProfilerRecord& record);

private:
    struct LineId {
        QString owner;
        QString name;
        QString nameSpace;
        int line;
        bool operator==(const LineId&) const = default;
    };
    struct LineIdHash {
        std::size_t operator()(const LineId& id) const;
    };

    Clock m_clock;
    ClockChoice m_inMilliseconds;
    std::atomic<bool> m_millisecondsChosen{false};
    mutable std::mutex m_lock;
    // In the order of the last update; the index finds a line's entry without a search.
    std::list<ProfilerRecord> m_records;
    std::unordered_map<LineId, std::list<ProfilerRecord>::iterator, LineIdHash> m_index;
    qint64 m_millisecondBase = 0;
    qint64 m_tickBase = 0;
};
