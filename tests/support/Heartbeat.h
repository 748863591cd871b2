#pragma once

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <ctime>

// A 10 ms timer on the window's thread while it lives: how often it beat, and the most time the
// thread spent on the CPU between two beats. The CPU time is the window's own work, apart from
// the time a loaded machine did not run the thread, so a bound on it holds under load; that the
// beats go on while a server holds a statement shows the thread does not wait for it.
class Heartbeat {
public:
    Heartbeat() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const long long now = CpuNs();
            m_longestCpuNs = std::max(m_longestCpuNs, now - m_lastCpuNs);
            m_lastCpuNs = now;
            ++m_beats;
        });
        Restart();
        m_timer.start();
    }

    // Counts from now on.
    void Restart() {
        m_beats = 0;
        m_longestCpuNs = 0;
        m_lastCpuNs = CpuNs();
    }
    // The test's own work on the window's thread since the last beat (a grab) is not counted.
    void Skip() { m_lastCpuNs = CpuNs(); }
    int Beats() const { return m_beats; }
    double LongestCpuMs() const { return double(m_longestCpuNs) / 1e6; }

private:
    static long long CpuNs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    }

    QTimer m_timer;
    int m_beats = 0;
    long long m_longestCpuNs = 0;
    long long m_lastCpuNs = 0;
};
