#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

// A list of records that worker threads and the user-interface thread share. Every operation
// takes the list's lock. A snapshot hands out pointers another thread may delete at any moment;
// a reader that uses a record's fields walks with ForEach, Find or At instead, which run the
// caller's function under the lock. The list holds pointers only and owns nothing.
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
    // Calls fn(record) for each record from the head, under the lock, so no other thread can
    // delete a record while fn reads it. fn must not call back into this list.
    template <typename Fn> void ForEach(Fn&& fn) const {
        std::lock_guard lock(m_lock);
        for (T* record : m_records) {
            fn(record);
        }
    }
    // Calls fn(record) under the lock for the first record pred accepts; false when none did.
    template <typename Pred, typename Fn> bool Find(Pred&& pred, Fn&& fn) const {
        std::lock_guard lock(m_lock);
        for (T* record : m_records) {
            if (pred(static_cast<const T*>(record))) {
                fn(record);
                return true;
            }
        }
        return false;
    }
    // Calls fn(record) under the lock for the record at the position counted from the head;
    // false past the end.
    template <typename Fn> bool At(int position, Fn&& fn) const {
        std::lock_guard lock(m_lock);
        if (position < 0 || position >= static_cast<int>(m_records.size())) {
            return false;
        }
        fn(m_records[static_cast<std::size_t>(position)]);
        return true;
    }
    // Removes the entry at the position and returns its record; null past the end.
    T* TakeAt(int position) {
        std::lock_guard lock(m_lock);
        if (position < 0 || position >= static_cast<int>(m_records.size())) {
            return nullptr;
        }
        T* record = m_records[static_cast<std::size_t>(position)];
        m_records.erase(m_records.begin() + position);
        return record;
    }
    // Removes the first entry pred accepts and returns its record; null when none did.
    template <typename Pred> T* TakeFirst(Pred&& pred) {
        std::lock_guard lock(m_lock);
        const auto it = std::find_if(m_records.begin(), m_records.end(),
                                     [&](T* r) { return pred(static_cast<const T*>(r)); });
        if (it == m_records.end()) {
            return nullptr;
        }
        T* record = *it;
        m_records.erase(it);
        return record;
    }
    // Puts the record at the position in place of the one there; past the end nothing changes.
    void ReplaceAt(int position, T* record) {
        std::lock_guard lock(m_lock);
        if (position >= 0 && position < static_cast<int>(m_records.size())) {
            m_records[static_cast<std::size_t>(position)] = record;
        }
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
