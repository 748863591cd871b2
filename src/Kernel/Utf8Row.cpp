#include "Kernel/Utf8Row.h"

#include "Kernel/HexText.h"

void Utf8Row::resize(std::size_t columns) {
    m_values.resize(columns);
    m_made.resize(columns);
}

void Utf8Row::setHex(std::size_t column, const char* data, std::size_t size) {
    std::string& text = m_made[column];
    // The string keeps its storage from row to row: a fetch loop does not allocate per value.
    text.resize(2 + 2 * size);
    WriteHex(text.data(), data, size);
    m_values[column] = text;
}
