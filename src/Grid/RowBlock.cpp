#include "Grid/RowBlock.h"

#include "Grid/RowSlabs.h"
#include "Kernel/Utf8Row.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

void RowBlock::endCell(int column, std::size_t begin) {
    const auto end = std::uint32_t(m_text.size());
    m_ends.push_back(end);
    std::uint32_t& longest = m_longest[std::size_t(column)];
    longest = std::max(longest, end - std::uint32_t(begin));
}

void RowBlock::appendCell(int column, std::string_view value) {
    const std::size_t begin = m_text.size();
    m_text.append(value);
    endCell(column, begin);
}

void RowBlock::appendCell(int column, QStringView value) {
    // A UTF-16 unit never takes more than three bytes of UTF-8.
    const std::size_t end = m_text.size();
    m_text.resize(end + 3 * std::size_t(value.size()));
    QStringEncoder encoder(QStringEncoder::Utf8);
    char* begin = m_text.data() + end;
    m_text.resize(end + std::size_t(encoder.appendToBuffer(begin, value) - begin));
    endCell(column, end);
}

void RowBlock::appendRow(int number, const QString* values) {
    m_longest.resize(std::size_t(m_columns));
    for (int column = 0; column < m_columns; ++column)
        appendCell(column, QStringView(values[column]));
    m_numbers.push_back(number);
}

void RowBlock::appendRow(int number, const QStringList& values) {
    m_longest.resize(std::size_t(m_columns));
    for (int column = 0; column < m_columns; ++column)
        appendCell(column, column < values.size() ? QStringView(values[column]) : QStringView());
    m_numbers.push_back(number);
}

void RowBlock::appendRow(int number, const Utf8Row& values) {
    m_longest.resize(std::size_t(m_columns));
    const auto given = int(values.size());
    for (int column = 0; column < m_columns; ++column)
        appendCell(column, column < given ? values[std::size_t(column)] : std::string_view());
    m_numbers.push_back(number);
}

std::string_view RowBlock::utf8(int row, int column) const {
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns)
        return {};
    const std::size_t cell = std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    const std::uint32_t* end = ends();
    const std::uint32_t begin = cell == 0 ? 0 : end[cell - 1];
    return std::string_view(textData() + begin, end[cell] - begin);
}

QString RowBlock::text(int row, int column) const {
    const std::string_view bytes = utf8(row, column);
    // A U+FEFF at the start of a value is data, kept like any other character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

qsizetype RowBlock::textSize(int row, int column) const {
    // Every byte that does not continue a character starts one; one of four bytes is a pair of
    // UTF-16 units.
    qsizetype units = 0;
    for (const char byte : utf8(row, column)) {
        const auto value = static_cast<unsigned char>(byte);
        units += (value & 0xC0) != 0x80;
        units += value >= 0xF0;
    }
    return units;
}

bool RowBlock::textLongerThan(int row, int column, qsizetype length) const {
    // A string never has more characters than its UTF-8 has bytes.
    return qsizetype(utf8(row, column).size()) > length && textSize(row, column) > length;
}

std::size_t RowBlock::longestBytes(int column) const {
    return empty() || column < 0 || column >= m_columns ? 0 : longest()[column];
}

void RowBlock::reserve(int rows) {
    m_ends.reserve(std::size_t(rows) * std::size_t(m_columns));
    m_numbers.reserve(std::size_t(rows));
}

void RowBlock::clear(int columns) {
    m_columns = columns;
    m_text.clear();
    m_ends.clear();
    m_numbers.clear();
    m_longest.assign(std::size_t(columns), 0);
    m_packed = {};
}

RowBlock RowBlock::packedInto(RowSlabs& slabs) const {
    RowBlock packed(m_columns);
    const int count = rows();
    if (count == 0)
        return packed;
    const std::size_t cells = std::size_t(count) * std::size_t(m_columns);
    const std::size_t endBytes = cells * sizeof(std::uint32_t);
    const std::size_t numberBytes = std::size_t(count) * sizeof(int);
    const std::size_t longestBytes = std::size_t(m_columns) * sizeof(std::uint32_t);
    const std::size_t textBytes = cells == 0 ? 0 : ends()[cells - 1];
    const std::size_t bytes = endBytes + numberBytes + longestBytes + textBytes;
    RowSlabs::Room room = slabs.take(bytes);
    char* const endsAt = room.begin;
    char* const numbersAt = endsAt + endBytes;
    char* const longestAt = numbersAt + numberBytes;
    char* const textAt = longestAt + longestBytes;
    std::memcpy(endsAt, ends(), endBytes);
    std::memcpy(numbersAt, numbers(), numberBytes);
    std::memcpy(longestAt, longest(), longestBytes);
    std::memcpy(textAt, textData(), textBytes);
    packed.m_packed = {std::move(room.slab),
                       reinterpret_cast<const std::uint32_t*>(endsAt),
                       reinterpret_cast<const int*>(numbersAt),
                       reinterpret_cast<const std::uint32_t*>(longestAt),
                       textAt,
                       count,
                       bytes};
    return packed;
}

std::size_t RowBlock::memoryUse() const {
    if (m_packed.slab)
        return m_packed.bytes;
    return m_text.capacity() + (m_ends.capacity() + m_longest.capacity()) * sizeof(std::uint32_t) +
           m_numbers.capacity() * sizeof(int);
}
