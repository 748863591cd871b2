#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class AConnection;
class AOracleConnection;

// The database monitor's sampling thread: it runs a list of single-value statements once per
// cycle on a private session, and keeps the last samples of each in a fixed store that the chart
// pages copy from. It never touches a window and reports nothing; a failed describe stops it.
//
// The collector lives as long as the window or its thread holds it: the thread holds its own
// reference, so the window closes without waiting, and whichever lets go last logs the private
// session off and frees it.
class AUIThreadOracleDataCollector : public std::enable_shared_from_this<AUIThreadOracleDataCollector> {
public:
    static constexpr int MaxStatements = 100;
    static constexpr int MaxSamples = 200;

    struct Sample {
        double time; // days since 30 December 1899, local time
        double value;
    };
    // The two clocks a cycle reads: the wall clock for the samples' times, the steady clock for
    // the rates, so a step of the system clock never bends a rate.
    struct Clock {
        std::function<double()> wallTime;
        std::function<std::chrono::steady_clock::time_point()> steadyTime;
    };

    explicit AUIThreadOracleDataCollector(Clock clock = {});
    ~AUIThreadOracleDataCollector();
    AUIThreadOracleDataCollector(const AUIThreadOracleDataCollector&) = delete;
    AUIThreadOracleDataCollector& operator=(const AUIThreadOracleDataCollector&) = delete;

    // On the user-interface thread: the private session is a clone of the source's login, whose
    // failed logon shows its box there. A source that is not an Oracle connection gives none.
    void SetConnection(AConnection* source);
    // Appends a statement; past the store's slots it is refused (false).
    bool SetSQLStatement(const QString& text);
    void SetDifferentStatistic(int flag);
    void SetValuePerSecond(int flag);
    void SetCumulative(int partner);
    void SetCollectionInterval(int seconds);

    int InitInstance() { return 1; }
    // Cycles until stopped, waiting the interval after each; logs the session off at the end.
    int Run();
    // One cycle; false when a describe failed, which raises the stop flag.
    bool RunCycle();
    // Starts the thread, which holds the collector until Run returns.
    void Start();
    // Raises the stop flag and wakes the wait; returns at once.
    void Kill();
    bool IsStopped() const { return m_stop.load() != 0; }

    // The store's lock for a reader, who calls GetCountOfDatas and copies from GetDatas while
    // holding it and keeps no address beyond it.
    std::unique_lock<std::mutex> LockStore() const { return std::unique_lock<std::mutex>(m_storeLock); }
    const Sample* GetDatas(int slot) const { return m_store[static_cast<std::size_t>(slot)].data(); }
    int GetCountOfDatas() const { return m_count; }
    // The complete samples of a slot, copied under the lock.
    void CopySamples(int slot, std::vector<Sample>& out) const;
    // The session the collector samples on; null before SetConnection.
    AOracleConnection* GetConnection() const { return m_connection.get(); }

    // At the program's end: stops every collector still alive and waits up to AThread::StopWait
    // for their sessions to log off, writing a log line for one that does not end.
    static void KillAll();

private:
    struct Reading {
        bool executed = false;
        double value = 0.0;
    };

    Reading ReadStatement(int index);
    double RateOf(int index, double reading);
    void StoreCycle(double time, const std::vector<Reading>& readings);
    void WaitInterval();
    void LogOff();
    void MarkEnded();

    Clock m_clock;
    std::atomic<int> m_interval{0};
    std::atomic<int> m_stop{0};
    QStringList m_statements;
    QStringList m_differenceFlags;
    QStringList m_perSecondFlags;
    QStringList m_partners;
    std::unique_ptr<AOracleConnection> m_connection;

    mutable std::mutex m_storeLock;
    std::vector<std::array<Sample, MaxSamples>> m_store;
    int m_count = 0;

    // The collector thread's own: each statement's last raw reading, when it was read, whether it
    // has one yet, and the value it contributed itself before its partner was added.
    std::array<double, MaxStatements> m_previous{};
    std::array<std::chrono::steady_clock::time_point, MaxStatements> m_previousTime{};
    std::array<bool, MaxStatements> m_hasPrevious{};
    std::array<double, MaxStatements> m_ownValue{};

    std::mutex m_waitLock;
    std::condition_variable m_wake;
    bool m_ended = false;
    std::condition_variable m_endedSignal;
};
