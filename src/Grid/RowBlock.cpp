#include "Grid/RowBlock.h"

#include <QStringList>
#include <algorithm>

void RowBlock::appendCell(QStringView value) {
    m_text.append(value);
    m_ends.push_back(std::uint32_t(m_text.size()));
}

void RowBlock::appendRow(int number, const QString* values) {
    // The row's texts are copied into room made once, not appended one by one.
    qsizetype added = 0;
    for (int column = 0; column < m_columns; ++column)
        added += values[column].size();
    qsizetype end = m_text.size();
    m_text.resize(end + added);
    QChar* text = m_text.data();
    for (int column = 0; column < m_columns; ++column) {
        const QString& value = values[column];
        std::copy(value.cbegin(), value.cend(), text + end);
        end += value.size();
        m_ends.push_back(std::uint32_t(end));
    }
    m_numbers.push_back(number);
}

void RowBlock::appendRow(int number, const QStringList& values) {
    for (int column = 0; column < m_columns; ++column)
        appendCell(column < values.size() ? QStringView(values[column]) : QStringView());
    m_numbers.push_back(number);
}

QStringView RowBlock::text(int row, int column) const {
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns)
        return {};
    const std::size_t cell = std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    const std::uint32_t begin = cell == 0 ? 0 : m_ends[cell - 1];
    return QStringView(m_text).mid(begin, m_ends[cell] - begin);
}

void RowBlock::reserve(int rows, qsizetype characters) {
    m_text.reserve(characters);
    m_ends.reserve(std::size_t(rows) * std::size_t(m_columns));
    m_numbers.reserve(std::size_t(rows));
}

void RowBlock::finish() {
    // Cutting back a buffer that is nearly full would only move it; a block is kept as long as
    // its result, so more than a quarter left over is worth giving back.
    if (m_text.capacity() - m_text.size() > m_text.size() / 4)
        m_text.squeeze();
    if (m_ends.capacity() - m_ends.size() > m_ends.size() / 4)
        m_ends.shrink_to_fit();
    if (m_numbers.capacity() - m_numbers.size() > m_numbers.size() / 4)
        m_numbers.shrink_to_fit();
}

std::size_t RowBlock::memoryUse() const {
    return std::size_t(m_text.capacity()) * sizeof(QChar) + m_ends.capacity() * sizeof(std::uint32_t) +
           m_numbers.capacity() * sizeof(int);
}
