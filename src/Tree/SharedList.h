#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

// A list of records that worker threads and the user-interface thread share. Every operation
// takes the list's lock; readers get a copy, so nobody walks the list while another thread
// changes it. The list holds pointers only and owns nothing.
template <typename T> class SharedList {
public:
    void AddHead(T* record) {
        std::lock_guard lock(m_lock);
        m_records.push_front(record);
    }
    // Removes the first entry that is the record; false when it is not in the list.
    bool Remove(const T* record) {
        std::lock_guard lock(m_lock);
        const auto it = std::find(m_records.begin(), m_records.end(), record);
        if (it == m_records.end()) {
            return false;
        }
        m_records.erase(it);
        return true;
    }
    std::vector<T*> Snapshot() const {
        std::lock_guard lock(m_lock);
        return {m_records.begin(), m_records.end()};
    }
    // Empties the list and hands over what it held.
    std::vector<T*> TakeAll() {
        std::lock_guard lock(m_lock);
        std::vector<T*> taken(m_records.begin(), m_records.end());
        m_records.clear();
        return taken;
    }
    int GetCount() const {
        std::lock_guard lock(m_lock);
        return static_cast<int>(m_records.size());
    }

private:
    mutable std::mutex m_lock;
    std::deque<T*> m_records;
};
