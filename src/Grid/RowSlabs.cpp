#include "Grid/RowSlabs.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>

namespace {

// A slab of the largest size at an address aligned to its size, so that large pages can back
// it; null when the system has no memory to map.
std::shared_ptr<char[]> mapLargeSlab() {
    constexpr std::size_t Size = RowSlabs::LargestSlabBytes;
    void* mapped = mmap(nullptr, 2 * Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    // The mapping is twice the size: the aligned slab lies within it, the rest is given back.
    auto* start = static_cast<char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* slab = start + (Size - address % Size) % Size;
    if (slab > start)
        munmap(start, std::size_t(slab - start));
    if (char* end = slab + Size; end < start + 2 * Size)
        munmap(end, std::size_t(start + 2 * Size - end));
    // Only advice: without large pages the slab is mapped page by page as usual.
    madvise(slab, Size, MADV_HUGEPAGE);
    return std::shared_ptr<char[]>(slab, [](char* memory) { munmap(memory, Size); });
}

std::shared_ptr<char[]> newSlab(std::size_t size) {
    if (size == RowSlabs::LargestSlabBytes) {
        if (std::shared_ptr<char[]> slab = mapLargeSlab())
            return slab;
    }
    // Not zeroed: a page of the slab is touched only when a block is written into it.
    return std::shared_ptr<char[]>(new char[size]);
}

} // namespace

RowSlabs::Room RowSlabs::take(std::size_t bytes) {
    constexpr std::size_t Alignment = 4;
    const std::size_t start = (m_used + Alignment - 1) / Alignment * Alignment;
    if (!m_slab || start + bytes > m_size) {
        const std::size_t next = m_slab ? std::min(2 * m_size, LargestSlabBytes) : FirstSlabBytes;
        m_size = std::max(next, bytes);
        m_slab = newSlab(m_size);
        m_used = 0;
        return take(bytes);
    }
    m_used = start + bytes;
    return {m_slab, m_slab.get() + start};
}
