#pragma once

#include "Editor/LineArrayGrowth.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// An array with an entry per line whose free room (the gap) stands where the last change was.
// Inserting or removing entries moves only those between the last change and this one, not
// all the entries behind it: Enter near the top of a file of millions of lines moves the gap
// there once, and the next lines typed there move almost nothing. The entries in the gap hold
// default values. The gap grows in steps of 4096 entries.
template <class T> class GapArray {
public:
    GapArray() = default;
    // Takes the entries over; the room the vector holds beyond them becomes the gap at the end.
    GapArray& operator=(std::vector<T>&& entries) {
        m_gapStart = entries.size();
        m_gapLength = entries.capacity() - entries.size();
        entries.resize(entries.capacity());
        m_entries = std::move(entries);
        return *this;
    }

    std::size_t size() const { return m_entries.size() - m_gapLength; }
    bool empty() const { return size() == 0; }
    T& operator[](std::size_t index) { return m_entries[Slot(index)]; }
    const T& operator[](std::size_t index) const { return m_entries[Slot(index)]; }

    void clear() {
        m_entries.clear();
        m_gapStart = 0;
        m_gapLength = 0;
    }
    void assign(std::size_t count, const T& value) {
        clear();
        insert(0, count, value);
    }
    void resize(std::size_t count, const T& value) {
        if (count < size()) {
            erase(count, size());
        } else {
            insert(size(), count - size(), value);
        }
    }
    void push_back(T&& entry) { insert(size(), std::move(entry)); }
    void insert(std::size_t index, T&& entry) {
        insert(index, std::make_move_iterator(&entry), std::make_move_iterator(&entry + 1));
    }
    // The entries from first to last go in front of the entry at index.
    template <std::input_iterator Iterator> void insert(std::size_t index, Iterator first, Iterator last) {
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        MakeRoom(count);
        MoveGap(index);
        std::copy(first, last, m_entries.begin() + static_cast<std::ptrdiff_t>(m_gapStart));
        m_gapStart += count;
        m_gapLength -= count;
    }
    void insert(std::size_t index, std::size_t count, const T& value) {
        MakeRoom(count);
        MoveGap(index);
        std::fill_n(m_entries.begin() + static_cast<std::ptrdiff_t>(m_gapStart), count, value);
        m_gapStart += count;
        m_gapLength -= count;
    }
    // Removes the entries from first up to last.
    void erase(std::size_t first, std::size_t last) {
        MoveGap(first);
        for (std::size_t slot = m_gapStart + m_gapLength; slot < m_gapStart + m_gapLength + last - first;
             ++slot) {
            m_entries[slot] = T{};
        }
        m_gapLength += last - first;
    }

private:
    std::size_t Slot(std::size_t index) const { return index < m_gapStart ? index : index + m_gapLength; }

    void MoveGap(std::size_t index) {
        const auto begin = m_entries.begin();
        const auto gapStart = static_cast<std::ptrdiff_t>(m_gapStart);
        const auto gapEnd = static_cast<std::ptrdiff_t>(m_gapStart + m_gapLength);
        const auto at = static_cast<std::ptrdiff_t>(index);
        if (at < gapStart) {
            std::move_backward(begin + at, begin + gapStart, begin + gapEnd);
        } else if (at > gapStart) {
            std::move(begin + gapEnd, begin + gapEnd + (at - gapStart), begin + gapStart);
        }
        m_gapStart = index;
    }

    void MakeRoom(std::size_t count) {
        if (m_gapLength >= count) {
            return;
        }
        const std::size_t gap = count + LineArrayGrowth::Step;
        std::vector<T> grown(size() + gap);
        const auto begin = std::make_move_iterator(m_entries.begin());
        std::copy(begin, begin + static_cast<std::ptrdiff_t>(m_gapStart), grown.begin());
        std::copy(begin + static_cast<std::ptrdiff_t>(m_gapStart + m_gapLength),
                  std::make_move_iterator(m_entries.end()),
                  grown.begin() + static_cast<std::ptrdiff_t>(m_gapStart + gap));
        m_entries = std::move(grown);
        m_gapLength = gap;
    }

    std::vector<T> m_entries;
    std::size_t m_gapStart = 0;
    std::size_t m_gapLength = 0;
};
