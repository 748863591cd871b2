#pragma once

#include <QString>
#include <cstddef>
#include <vector>

// The caller's strings that receive the column values, in select-list order. The strings stay
// the caller's; a cursor only writes into them.
class ColumnBuffers {
public:
    explicit ColumnBuffers(std::size_t capacity) : m_capacity(capacity) {}

    // Attaches the next column's string; false when the capacity is reached or it is null.
    bool bind(QString* buffer);
    void clear() { m_buffers.clear(); }

    std::size_t size() const { return m_buffers.size(); }
    // The string of a column counted from 0, or null when none was attached for it.
    QString* at(std::size_t column) const { return column < m_buffers.size() ? m_buffers[column] : nullptr; }

private:
    std::size_t m_capacity;
    std::vector<QString*> m_buffers;
};

// Replaces the text with UTF-8 bytes of any length (no terminator needed). The string's own
// storage is reused when it is large enough, so a fetch loop does not allocate per value. A value
// is data: a U+FEFF at its start is kept like any other character.
void AssignUtf8(QString& target, const char* data, std::size_t size);

// Replaces the text with a copy in the string's own storage. Assigning a shared text (the fixed
// text shown for NULL) would let the string go of its storage, and the next value would allocate
// it again.
void AssignText(QString& target, QStringView text);

// Replaces the text with the bytes of a binary value in hexadecimal: "0x" and two upper-case
// digits per byte, the form a statement takes back as the same bytes.
void AssignHex(QString& target, const char* data, std::size_t size);
