/*
 * Stores a line's characters in a malloc block, or points into a block owned elsewhere while
 * m_capacity is 0. Insert, and Remove unless it only cuts the end off a borrowed line, first call
 * Reserve, which makes the block owned, wide enough and large enough; only then are characters
 * moved in place. Positions and counts are in characters and are not checked against the length,
 * so callers must keep them in range.
 */
#include "Editor/LineText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

int Rounded(int length) {
    // Goes to the next multiple of 16 above the length: 15 gives 16, 16 gives 32. The result is
    // never 0, which as a capacity would mark the block as borrowed.
    return (length / 16) * 16 + 16;
}

bool NeedsWide(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

void* Allocate(int capacity, bool wide) {
    void* block = std::malloc(static_cast<std::size_t>(capacity) * (wide ? 2 : 1));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

} // namespace

LineText LineText::Borrow(const char* bytes, int length) {
    LineText line;
    // The const is cast away only to fit m_data. With the capacity left at 0 the bytes are neither
    // written nor freed.
    line.m_data = const_cast<char*>(bytes);
    line.m_length = length;
    return line;
}

LineText::LineText(QStringView text) {
    Insert(0, text);
}

void LineText::Free() noexcept {
    std::free(m_data);
}

QString LineText::Mid(int position, int count) const {
    if (count <= 0) {
        return {};
    }
    if (m_wide) {
        return QString(reinterpret_cast<const QChar*>(Units() + position), count);
    }
    return QString::fromLatin1(reinterpret_cast<const char*>(Bytes()) + position, count);
}

void LineText::AppendTo(QString& text, int position, int count) const {
    if (count <= 0) {
        return;
    }
    if (m_wide) {
        text.append(QStringView(Units() + position, count));
    } else {
        text.append(QLatin1StringView(reinterpret_cast<const char*>(Bytes()) + position, count));
    }
}

bool LineText::IsAscii() const {
    if (m_wide) {
        return std::all_of(Units(), Units() + m_length, [](char16_t c) { return c < 0x80; });
    }
    return std::all_of(Bytes(), Bytes() + m_length, [](unsigned char c) { return c < 0x80; });
}

// Makes the block owned, wide as asked (a wide line stays wide) and large enough for the length.
void LineText::Reserve(int length, bool wide) {
    wide = wide || m_wide;
    if (m_capacity != 0 && wide == m_wide && length <= m_capacity) {
        return;
    }
    const int capacity = Rounded(std::max(length, m_length));
    void* block = Allocate(capacity, wide);
    // Widening copies unit by unit, since each byte becomes a 16-bit character; a block of
    // unchanged width can be copied whole.
    if (wide && !m_wide) {
        auto* units = static_cast<char16_t*>(block);
        std::copy(Bytes(), Bytes() + m_length, units);
    } else if (m_length > 0) {
        std::memcpy(block, m_data, static_cast<std::size_t>(m_length) * (wide ? 2 : 1));
    }
    // The old block is the source of the copy, so it goes only now. Release leaves m_length as it
    // is.
    Release();
    m_data = block;
    m_capacity = capacity;
    m_wide = wide;
}

void LineText::Insert(int position, QStringView text) {
    const int count = static_cast<int>(text.size());
    if (count == 0) {
        return;
    }
    Reserve(m_length + count, NeedsWide(text));
    if (m_wide) {
        char16_t* units = static_cast<char16_t*>(m_data);
        // The tail moves up first to open a hole of count characters; source and target may
        // overlap, hence memmove.
        std::memmove(units + position + count, units + position,
                     static_cast<std::size_t>(m_length - position) * 2);
        std::copy(text.utf16(), text.utf16() + count, units + position);
    } else {
        auto* bytes = static_cast<unsigned char*>(m_data);
        std::memmove(bytes + position + count, bytes + position,
                     static_cast<std::size_t>(m_length - position));
        // The line is still narrow here only if NeedsWide found nothing above 0xFF, so the cast
        // loses nothing.
        std::transform(text.begin(), text.end(), bytes + position,
                       [](QChar c) { return static_cast<unsigned char>(c.unicode()); });
    }
    m_length += count;
}

void LineText::Remove(int position, int count) {
    if (count <= 0) {
        return;
    }
    if (position + count == m_length && m_capacity == 0) {
        m_length = position; // a borrowed block stays borrowed when only its end is cut off
        return;
    }
    // Asks for no more room; it only gives a borrowed line its own copy before the bytes are
    // moved.
    Reserve(m_length, false);
    const int unit = m_wide ? 2 : 1;
    auto* bytes = static_cast<char*>(m_data);
    std::memmove(bytes + position * unit, bytes + (position + count) * unit,
                 static_cast<std::size_t>(m_length - position - count) * unit);
    m_length -= count;
}

LineText LineText::TakeFrom(int position) {
    LineText tail;
    const int count = m_length - position;
    if (count > 0) {
        // The tail gets the same width even if its own characters would fit in bytes, so they can
        // be copied raw. With "abcdef" and position 2, the tail takes the 4 characters "cdef" and
        // this line keeps "ab".
        tail.Reserve(count, m_wide);
        const int unit = m_wide ? 2 : 1;
        std::memcpy(tail.m_data,
                    static_cast<const char*>(m_data) + static_cast<std::ptrdiff_t>(position) * unit,
                    static_cast<std::size_t>(count) * unit);
        tail.m_length = count;
    }
    Truncate(position);
    return tail;
}
