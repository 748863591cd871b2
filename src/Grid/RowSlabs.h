#pragma once

#include <cstddef>
#include <memory>

// Memory for blocks of fetched rows, cut from slabs that the blocks cut from them share. The
// browse worker fills one block after another; asking the system for memory once per block (and
// the heap of a worker thread grows a page at a time) would cost more than reading the rows, and
// so would the system's work of handing over every fresh page of a long result. A slab goes back
// as a whole once the last block cut from it is freed.
class RowSlabs {
public:
    // The first slab is small, so that a short result holds little; each next one is twice the
    // size, up to the size of a large page of memory. Slabs of that size are mapped on their own
    // and asked to be backed by large pages, which the system hands over at one go.
    static constexpr std::size_t FirstSlabBytes = std::size_t(64) << 10;
    static constexpr std::size_t LargestSlabBytes = std::size_t(2) << 20;

    struct Room {
        std::shared_ptr<const char[]> slab; // keeps the memory alive
        char* begin = nullptr;
    };
    // Room for that many bytes, aligned for 32-bit values; a piece larger than a slab gets one of
    // its own.
    Room take(std::size_t bytes);

private:
    std::shared_ptr<char[]> m_slab;
    std::size_t m_size = 0;
    std::size_t m_used = 0;
};
