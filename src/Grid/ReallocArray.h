#pragma once

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// An array of plain values that grows by realloc: the C library moves a large array by mapping
// its pages elsewhere, where a vector copies it into fresh memory whose every page the system
// must hand over again. For the row references of a grid that grows by a million rows.
template <class T> class ReallocArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ReallocArray() = default;
    ~ReallocArray() { std::free(m_data); }
    ReallocArray(const ReallocArray&) = delete;
    ReallocArray& operator=(const ReallocArray&) = delete;
    ReallocArray(ReallocArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)) {}
    ReallocArray& operator=(ReallocArray&& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }

    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    T& operator[](std::size_t index) { return m_data[index]; }
    const T& operator[](std::size_t index) const { return m_data[index]; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }

    void push_back(const T& value) {
        if (m_size == m_capacity)
            grow();
        m_data[m_size++] = value;
    }
    void insert(std::size_t at, const T& value) {
        if (m_size == m_capacity)
            grow();
        std::memmove(m_data + at + 1, m_data + at, (m_size - at) * sizeof(T));
        m_data[at] = value;
        ++m_size;
    }
    void erase(std::size_t at) {
        std::memmove(m_data + at, m_data + at + 1, (m_size - at - 1) * sizeof(T));
        --m_size;
    }
    void clear() { m_size = 0; }

private:
    void grow() {
        const std::size_t capacity = m_capacity == 0 ? 256 : 2 * m_capacity;
        void* grown = std::realloc(m_data, capacity * sizeof(T));
        if (!grown)
            throw std::bad_alloc();
        m_data = static_cast<T*>(grown);
        m_capacity = capacity;
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
