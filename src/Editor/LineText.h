#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>

// The characters of one line. A line whose characters all lie below U+0100 keeps one byte per
// character; the first character above that widens the line to UTF-16. A line read from a file
// may borrow its bytes from the block the file was read into, which the buffer keeps alive; it
// takes a copy of its own the first time it changes. Capacities grow in steps of 16 characters, so
// typing within a line rarely reallocates.
class LineText {
public:
    LineText() = default;
    // Borrows bytes that outlive the line; each byte is one character.
    static LineText Borrow(const char* bytes, int length);
    explicit LineText(QStringView text);
    // Inline: the line array moves millions of lines when one is inserted near its start.
    ~LineText() { Release(); }
    LineText(LineText&& other) noexcept
        : m_data(other.m_data), m_length(other.m_length), m_capacity(other.m_capacity), m_wide(other.m_wide) {
        other.Forget();
    }
    LineText& operator=(LineText&& other) noexcept {
        if (this != &other) {
            Release();
            m_data = other.m_data;
            m_length = other.m_length;
            m_capacity = other.m_capacity;
            m_wide = other.m_wide;
            other.Forget();
        }
        return *this;
    }
    LineText(const LineText&) = delete;
    LineText& operator=(const LineText&) = delete;

    int Length() const { return m_length; }
    bool IsWide() const { return m_wide; }
    // The characters when the line is not wide (one byte each, Latin-1).
    const unsigned char* Bytes() const { return static_cast<const unsigned char*>(m_data); }
    // The characters when the line is wide.
    const char16_t* Units() const { return static_cast<const char16_t*>(m_data); }
    char16_t At(int index) const { return m_wide ? Units()[index] : Bytes()[index]; }

    QString Mid(int position, int count) const;
    QString ToString() const { return Mid(0, m_length); }
    // Appends the characters from the position on to the text, without a text of their own.
    void AppendTo(QString& text, int position, int count) const;
    // True when every character is below U+0080.
    bool IsAscii() const;

    void Insert(int position, QStringView text);
    void Remove(int position, int count);
    void Truncate(int length) { Remove(length, m_length - length); }
    void Append(QStringView text) { Insert(m_length, text); }
    // Moves the characters from the position on into a line of their own, as wide as this one.
    LineText TakeFrom(int position);

private:
    void Reserve(int length, bool wide);
    void Release() noexcept {
        if (m_capacity != 0) {
            Free();
        }
        m_data = nullptr;
        m_capacity = 0;
    }
    void Free() noexcept;
    void Forget() noexcept {
        m_data = nullptr;
        m_length = 0;
        m_capacity = 0;
        m_wide = false;
    }

    void* m_data = nullptr;
    int m_length = 0;
    int m_capacity = 0; // 0: the bytes are borrowed (or there are none)
    bool m_wide = false;
};
