#pragma once

#include <cstddef>

// Arrays with an entry per line of the text grow in steps of 4096 lines. A file of millions of
// lines then has room for the next lines typed: the line that Enter adds does not reallocate
// the entries, which at that size would take the editor away for longer than a frame.
namespace LineArrayGrowth {

inline constexpr std::size_t Step = 4096;

// Room for at least that many entries, rounded up to the next whole step.
template <class Entries> void Reserve(Entries& entries, std::size_t count) {
    if (entries.capacity() < count) {
        entries.reserve((count / Step + 1) * Step);
    }
}

} // namespace LineArrayGrowth
