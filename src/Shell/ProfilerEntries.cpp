#include "Shell/ProfilerEntries.h"

#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/AppContext.h"

#include <QElapsedTimer>
#include <QHash>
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
    return owner + u'.' + name + u',' + nameSpace;
}

std::size_t ProfilerEntries::LineIdHash::operator()(const LineId& id) const {
    return qHashMulti(0, id.owner, id.name, id.nameSpace, id.line);
}

ProfilerEntries::ProfilerEntries() : ProfilerEntries(monotonicClock()) {}

ProfilerEntries::ProfilerEntries(Clock clock, ClockChoice inMilliseconds)
    : m_clock(std::move(clock)), m_inMilliseconds(std::move(inMilliseconds)) {
    if (!m_inMilliseconds) {
        m_inMilliseconds = [this] { return m_millisecondsChosen.load(); };
    }
    m_millisecondBase = m_tickBase = m_clock();
}

bool ProfilerEntries::MeasureInMilliseconds() {
    APreferences* preferences = AppContext::GetPreferences();
    return preferences && preferences->GetDialogOptions()[Option::ProfileInMilliseconds] == u"1";
}

void ProfilerEntries::ClearProfiler() {
    std::lock_guard lock(m_lock);
    m_records.clear();
    m_index.clear();
    m_millisecondBase = m_tickBase = m_clock();
}

void ProfilerEntries::RegisterProfiler(const QString& owner, const QString& name, const QString& nameSpace,
                                       int line) {
    std::lock_guard lock(m_lock);
    const qint64 now = m_clock();
    qint64& base = m_inMilliseconds() ? m_millisecondBase : m_tickBase;
    const qint64 elapsed = now - base;
    base = now;
    if (owner.isEmpty() || name.isEmpty()) {
        return;
    }
    const auto [found, added] = m_index.try_emplace(LineId{owner, name, nameSpace, line}, m_records.end());
    if (added) {
        found->second = m_records.insert(m_records.end(), {owner, name, nameSpace, line, elapsed, 1});
        return;
    }
    found->second->total += elapsed;
    ++found->second->hits;
    m_records.splice(m_records.end(), m_records, found->second);
}

std::vector<ProfilerRecord> ProfilerEntries::GetRecords() const {
    std::lock_guard lock(m_lock);
    return {m_records.begin(), m_records.end()};
}

std::vector<ProfilerRecord> ProfilerEntries::GetRecordsOf(const QString& unitKey) const {
    std::vector<ProfilerRecord> records;
    std::lock_guard lock(m_lock);
    for (const ProfilerRecord& record : m_records) {
        if (record.Key() == unitKey) {
            records.push_back(record);
        }
    }
    return records;
}

QStringList ProfilerEntries::GetProfilerArray() const {
    QStringList entries;
    for (const ProfilerRecord& record : GetRecords())
        entries.append(FormatEntry(record));
    return entries;
}

QString ProfilerEntries::FormatEntry(const ProfilerRecord& record) {
    const auto number = [](qint64 n) { return QString::number(n).rightJustified(10); };
    return record.Key().rightJustified(40) + u'-' + number(record.line) + u'-' + number(record.total) + u'-' +
           number(record.Average()) + u'-' + number(record.hits);
}
