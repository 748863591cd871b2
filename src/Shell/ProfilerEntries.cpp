#include "Shell/ProfilerEntries.h"

#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/AppContext.h"

#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

ProfilerEntries::Clock monotonicClock() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

} // namespace

QString ProfilerRecord::Key() const {
    return schema + u'.' + object + u',' + line;
}

bool ProfilerRecord::SameLine(const ProfilerRecord& other) const {
    return schema == other.schema && object == other.object && line == other.line && value == other.value;
}

ProfilerEntries::ProfilerEntries() : ProfilerEntries(monotonicClock()) {}

ProfilerEntries::ProfilerEntries(Clock clock, ClockChoice inMilliseconds)
    : m_clock(std::move(clock)), m_inMilliseconds(std::move(inMilliseconds)) {
    m_millisecondBase = m_tickBase = m_clock();
}

bool ProfilerEntries::MeasureInMilliseconds() {
    APreferences* preferences = AppContext::GetPreferences();
    return preferences && preferences->GetDialogOptions()[Option::ProfileInMilliseconds] == u"1";
}

void ProfilerEntries::ClearProfiler() {
    std::lock_guard lock(m_lock);
    m_records.clear();
    m_millisecondBase = m_clock();
}

void ProfilerEntries::RegisterProfiler(const QString& schema, const QString& object, const QString& line,
                                       const QString& value) {
    std::lock_guard lock(m_lock);
    const qint64 now = m_clock();
    const bool inMilliseconds = m_inMilliseconds();
    qint64& base = inMilliseconds ? m_millisecondBase : m_tickBase;
    if (!schema.isEmpty() && !object.isEmpty())
        FindAndAddProfile({schema, object, line, value, now - base, 1});
    base = now;
}

void ProfilerEntries::FindAndAddProfile(ProfilerRecord step) {
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [&step](const ProfilerRecord& r) { return r.SameLine(step); });
    if (it != m_records.end()) {
        step.total += it->total;
        step.hits += it->hits;
        m_records.erase(it);
    }
    m_records.push_back(std::move(step));
}

std::vector<ProfilerRecord> ProfilerEntries::GetRecords() const {
    std::lock_guard lock(m_lock);
    return m_records;
}

QStringList ProfilerEntries::GetProfilerArray() const {
    QStringList entries;
    for (const ProfilerRecord& record : GetRecords())
        entries.append(FormatEntry(record));
    return entries;
}

QString ProfilerEntries::FormatEntry(const ProfilerRecord& record) {
    const auto number = [](qint64 n) { return QString::number(n).rightJustified(10); };
    return record.Key().rightJustified(40) + u'-' + record.value.rightJustified(10) + u'-' +
           number(record.total) + u'-' + number(record.Average()) + u'-' + number(record.hits);
}
