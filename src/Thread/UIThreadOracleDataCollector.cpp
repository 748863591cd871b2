#include "Thread/UIThreadOracleDataCollector.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Thread/AThread.h"
#include "platform/CLogFile.h"
#include "platform/OleDate.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <thread>

namespace {

constexpr int ValueBufferLength = 4096;
constexpr auto ShortestPeriod = std::chrono::milliseconds(1);

// The collectors alive, for the program's end.
struct LiveCollectors {
    std::mutex lock;
    std::vector<std::weak_ptr<AUIThreadOracleDataCollector>> list;
};

LiveCollectors& live() {
    static LiveCollectors collectors;
    return collectors;
}

// A number as the server writes it: leading blanks skipped, the longest numeric prefix taken,
// 0.0 when there is none (NULL and blanks read 0).
double ReadingOf(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) {
        return 0.0;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(match.captured(1), &ok);
    return ok ? value : 0.0;
}

} // namespace

AUIThreadOracleDataCollector::AUIThreadOracleDataCollector(Clock clock)
    : m_clock(std::move(clock)), m_store(MaxStatements) {
    if (!m_clock.wallTime) {
        m_clock.wallTime = [] { return OleDate::now(); };
    }
    if (!m_clock.steadyTime) {
        m_clock.steadyTime = [] { return std::chrono::steady_clock::now(); };
    }
    std::memset(static_cast<void*>(m_store.data()), 0, m_store.size() * sizeof(m_store.front()));
}

AUIThreadOracleDataCollector::~AUIThreadOracleDataCollector() {
    LogOff();
}

void AUIThreadOracleDataCollector::SetConnection(AConnection* source) {
    auto* oracle = dynamic_cast<AOracleConnection*>(source);
    m_connection = oracle != nullptr ? oracle->clone(nullptr) : nullptr;
}

bool AUIThreadOracleDataCollector::SetSQLStatement(const QString& text) {
    if (m_statements.size() >= MaxStatements) {
        WriteLog(QStringLiteral("AUIThreadOracleDataCollector::SetSQLStatement -> more than %1 statements")
                     .arg(MaxStatements));
        Q_ASSERT_X(false, "AUIThreadOracleDataCollector", "the store has 100 slots");
        return false;
    }
    m_statements.append(text);
    return true;
}

void AUIThreadOracleDataCollector::SetDifferentStatistic(int flag) {
    m_differenceFlags.append(flag != 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

void AUIThreadOracleDataCollector::SetValuePerSecond(int flag) {
    m_perSecondFlags.append(flag != 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

void AUIThreadOracleDataCollector::SetCumulative(int partner) {
    m_partners.append(QString::number(partner));
}

// A wait in progress measures the new interval from the end of its cycle.
void AUIThreadOracleDataCollector::SetCollectionInterval(int seconds) {
    {
        std::lock_guard lock(m_waitLock);
        m_interval.store(seconds);
    }
    m_wake.notify_all();
}

int AUIThreadOracleDataCollector::Run() {
    {
        auto store = LockStore();
        m_count = 0;
    }
    while (m_stop.load() == 0) {
        if (!RunCycle()) {
            break;
        }
        WaitInterval();
    }
    LogOff();
    MarkEnded();
    return 0;
}

bool AUIThreadOracleDataCollector::RunCycle() {
    const double time = m_clock.wallTime();
    const int count = static_cast<int>(m_statements.size());
    std::vector<Reading> readings(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (m_connection == nullptr) {
            m_stop.store(1);
            return false;
        }
        QString text = m_statements.at(i);
        AOracleCursor cursor(m_connection.get(), &text, 0);
        QString buffer(ValueBufferLength, QLatin1Char(' '));
        if (cursor.describeSelect(m_connection.get(), &buffer) != 0) {
            m_stop.store(1);
            cursor.close();
            return false;
        }
        Reading& reading = readings[static_cast<std::size_t>(i)];
        if (cursor.execute() == 0) {
            cursor.fetch();
            reading.executed = true;
            reading.value = ReadingOf(buffer);
        }
        cursor.close();
    }
    for (int i = 0; i < count; ++i) {
        Reading& reading = readings[static_cast<std::size_t>(i)];
        if (reading.executed) {
            reading.value = RateOf(i, reading.value);
        }
    }
    StoreCycle(time, readings);
    return true;
}

// The reading's value in the store: a difference statement counts what happened since its last
// reading (nothing at its first, nothing across a counter that fell, as after an instance
// restart), per second of the time that really passed between the two readings.
double AUIThreadOracleDataCollector::RateOf(int index, double reading) {
    const auto slot = static_cast<std::size_t>(index);
    if (m_differenceFlags.value(index) != QLatin1String("1")) {
        return reading;
    }
    const auto now = m_clock.steadyTime();
    double value = 0.0;
    if (m_hasPrevious[slot] && reading >= m_previous[slot]) {
        value = reading - m_previous[slot];
        if (m_perSecondFlags.value(index) == QLatin1String("1")) {
            const auto elapsed =
                std::max<std::chrono::steady_clock::duration>(now - m_previousTime[slot], ShortestPeriod);
            value /= std::chrono::duration<double>(elapsed).count();
        }
    }
    m_previous[slot] = reading;
    m_previousTime[slot] = now;
    m_hasPrevious[slot] = true;
    return value;
}

// A statement whose execute failed repeats its own last value with this cycle's time; the
// partners are added after every statement has its value.
void AUIThreadOracleDataCollector::StoreCycle(double time, const std::vector<Reading>& readings) {
    const int count = static_cast<int>(readings.size());
    auto store = LockStore();
    for (int i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (readings[slot].executed) {
            m_ownValue[slot] = readings[slot].value;
        }
        m_store[slot][static_cast<std::size_t>(m_count)] = {time, m_ownValue[slot]};
    }
    for (int i = count - 1; i >= 0; --i) {
        const int partner = m_partners.value(i, QStringLiteral("-1")).toInt();
        if (partner >= 0 && partner < count) {
            m_store[static_cast<std::size_t>(i)][static_cast<std::size_t>(m_count)].value +=
                m_store[static_cast<std::size_t>(partner)][static_cast<std::size_t>(m_count)].value;
        }
    }
    ++m_count;
    if (m_count > MaxSamples - 1) {
        m_count = MaxSamples - 1;
        for (int i = 0; i < count; ++i) {
            auto& samples = m_store[static_cast<std::size_t>(i)];
            std::move(samples.begin() + 1, samples.end(), samples.begin());
        }
    }
}

void AUIThreadOracleDataCollector::CopySamples(int slot, std::vector<Sample>& out) const {
    auto store = LockStore();
    const Sample* first = GetDatas(slot);
    out.assign(first, first + m_count);
}

void AUIThreadOracleDataCollector::WaitInterval() {
    const auto cycleEnd = std::chrono::steady_clock::now();
    std::unique_lock lock(m_waitLock);
    while (m_stop.load() == 0) {
        const int interval = m_interval.load();
        if (m_wake.wait_until(lock, cycleEnd + std::chrono::seconds(interval), [this, interval] {
                return m_stop.load() != 0 || m_interval.load() != interval;
            })) {
            continue;
        }
        return;
    }
}

void AUIThreadOracleDataCollector::Kill() {
    {
        std::lock_guard lock(m_waitLock);
        m_stop.store(1);
    }
    m_wake.notify_all();
}

void AUIThreadOracleDataCollector::Start() {
    {
        std::lock_guard lock(live().lock);
        auto& list = live().list;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c.expired(); }),
                   list.end());
        list.push_back(weak_from_this());
    }
    std::thread([self = shared_from_this()] { self->Run(); }).detach();
}

void AUIThreadOracleDataCollector::LogOff() {
    if (m_connection != nullptr && m_connection->IsOpen() != 0) {
        m_connection->disconnect();
    }
}

void AUIThreadOracleDataCollector::MarkEnded() {
    {
        std::lock_guard lock(m_waitLock);
        m_ended = true;
    }
    m_endedSignal.notify_all();
}

void AUIThreadOracleDataCollector::KillAll() {
    std::vector<std::shared_ptr<AUIThreadOracleDataCollector>> running;
    {
        std::lock_guard lock(live().lock);
        for (const auto& weak : live().list) {
            if (auto collector = weak.lock()) {
                running.push_back(std::move(collector));
            }
        }
        live().list.clear();
    }
    for (const auto& collector : running) {
        collector->Kill();
    }
    const auto deadline = std::chrono::steady_clock::now() + AThread::StopWait;
    for (const auto& collector : running) {
        std::unique_lock lock(collector->m_waitLock);
        if (!collector->m_endedSignal.wait_until(lock, deadline, [&] { return collector->m_ended; })) {
            WriteLog("AUIThreadOracleDataCollector::KillAll -> a monitor's session did not end in time");
        }
    }
}
