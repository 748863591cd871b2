#include "Tree/TextRowBlock.h"

void TextRowBlock::Append(const QStringList& row) {
    for (int column = 0; column < m_columns; ++column) {
        if (column < row.size()) {
            m_characters.append(row[column]);
        }
        m_ends.push_back(std::uint32_t(m_characters.size()));
    }
}

QStringView TextRowBlock::Text(int row, int column) const {
    if (column < 0 || column >= m_columns) {
        return {};
    }
    const std::size_t cell = std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    const std::uint32_t begin = cell == 0 ? 0 : m_ends[cell - 1];
    return QStringView(m_characters).sliced(begin, m_ends[cell] - begin);
}

QStringList TextRowBlock::Row(int row) const {
    QStringList texts;
    texts.reserve(m_columns);
    for (int column = 0; column < m_columns; ++column) {
        texts << Text(row, column).toString();
    }
    return texts;
}

void TextRowBlock::Reserve(int rows, qsizetype characters) {
    m_ends.reserve(std::size_t(rows) * std::size_t(m_columns));
    m_characters.reserve(characters);
}

void TextRowBlock::Squeeze() {
    if (m_characters.capacity() - m_characters.size() > m_characters.capacity() / 8) {
        m_characters.squeeze();
    }
    if (m_ends.capacity() - m_ends.size() > m_ends.capacity() / 8) {
        m_ends.shrink_to_fit();
    }
}

std::size_t TextRowBlock::MemoryUse() const {
    return sizeof(TextRowBlock) + std::size_t(m_characters.capacity()) * sizeof(QChar) +
           m_ends.capacity() * sizeof(std::uint32_t);
}
