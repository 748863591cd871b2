#pragma once

#include <cstddef>

// Writes the bytes as "0x" and two upper-case digits per byte, the form a statement takes back as
// the same bytes; `out` has room for 2 + 2 * size characters. Returns the end of what it wrote.
template <class Char> Char* WriteHex(Char* out, const char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789ABCDEF";
    *out++ = Char('0');
    *out++ = Char('x');
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        *out++ = Char(digits[byte >> 4]);
        *out++ = Char(digits[byte & 0xF]);
    }
    return out;
}
