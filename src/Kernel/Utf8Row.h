#pragma once

#include <string>
#include <string_view>
#include <vector>

// The values of the row a cursor fetched last as UTF-8 texts, in select-list order: views of the
// client library's own buffers, valid until the next fetch, or of a text the row holds for a
// value the cursor had to convert (a binary value in hexadecimal). A reader that keeps rows as
// UTF-8 takes them so without a conversion per value.
class Utf8Row {
public:
    void resize(std::size_t columns);
    std::size_t size() const { return m_values.size(); }
    std::string_view operator[](std::size_t column) const { return m_values[column]; }
    void set(std::size_t column, std::string_view value) { m_values[column] = value; }
    // The bytes in hexadecimal, as AssignHex writes them, held by the row.
    void setHex(std::size_t column, const char* data, std::size_t size);

private:
    std::vector<std::string_view> m_values;
    std::vector<std::string> m_made;
};
