#pragma once

#include <atomic>

// The busy state of a connection: 0 free, 1 reserved by a worker thread, 2 a statement runs.
// It changes by compare-and-exchange, so two threads never both take a free connection.
class BusyState {
public:
    static constexpr int Free = 0;
    static constexpr int Reserved = 1;
    static constexpr int Executing = 2;

    int get() const { return m_state.load(); }
    void set(int state) { m_state.store(state); }

    // Free to reserved; false when another thread holds the connection.
    bool reserve() { return exchange(Free, Reserved); }
    // Reserved to executing, as an execute on a reserved connection does; false in any other state.
    bool startStatement() { return exchange(Reserved, Executing); }

    bool isExecuting() const { return get() == Executing; }
    bool isBusy() const { return get() != Free; }

    // While a statement runs: shows the system's busy message (string id) and returns true, so
    // that the caller refuses. Otherwise returns false and shows nothing.
    bool refuseWhileExecuting(int stringId) const;
    // The same while the connection is reserved or a statement runs.
    bool refuseWhileBusy(int stringId) const;

private:
    bool exchange(int from, int to) { return m_state.compare_exchange_strong(from, to); }

    std::atomic<int> m_state{Free};
};

// The information box that refuses a statement on a busy connection (caption string 5005).
void ShowBusyMessage(int stringId);
