#include "Grid/RowBlock.h"

#include "Grid/RowSlabs.h"
#include "Kernel/Utf8Row.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

void RowBlock::appendCell(std::string_view value) {
    m_text.append(value);
    m_ends.push_back(std::uint32_t(m_text.size()));
}

void RowBlock::appendCell(QStringView value) {
    // A UTF-16 unit never takes more than three bytes of UTF-8.
    const std::size_t end = m_text.size();
    m_text.resize(end + 3 * std::size_t(value.size()));
    QStringEncoder encoder(QStringEncoder::Utf8);
    char* begin = m_text.data() + end;
    m_text.resize(end + std::size_t(encoder.appendToBuffer(begin, value) - begin));
    m_ends.push_back(std::uint32_t(m_text.size()));
}

void RowBlock::appendRow(int number, const QString* values) {
    for (int column = 0; column < m_columns; ++column)
        appendCell(QStringView(values[column]));
    m_numbers.push_back(number);
}

void RowBlock::appendRow(int number, const QStringList& values) {
    for (int column = 0; column < m_columns; ++column)
        appendCell(column < values.size() ? QStringView(values[column]) : QStringView());
    m_numbers.push_back(number);
}

void RowBlock::appendRow(int number, const Utf8Row& values) {
    const auto given = int(values.size());
    for (int column = 0; column < m_columns; ++column)
        appendCell(column < given ? values[std::size_t(column)] : std::string_view());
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

void RowBlock::reserve(int rows) {
    m_ends.reserve(std::size_t(rows) * std::size_t(m_columns));
    m_numbers.reserve(std::size_t(rows));
}

void RowBlock::clear(int columns) {
    m_columns = columns;
    m_text.clear();
    m_ends.clear();
    m_numbers.clear();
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
    const std::size_t textBytes = cells == 0 ? 0 : ends()[cells - 1];
    RowSlabs::Room room = slabs.take(endBytes + numberBytes + textBytes);
    char* at = room.begin;
    std::memcpy(at, ends(), endBytes);
    std::memcpy(at + endBytes, numbers(), numberBytes);
    std::memcpy(at + endBytes + numberBytes, textData(), textBytes);
    packed.m_packed = {std::move(room.slab),
                       reinterpret_cast<const std::uint32_t*>(at),
                       reinterpret_cast<const int*>(at + endBytes),
                       at + endBytes + numberBytes,
                       count,
                       endBytes + numberBytes + textBytes};
    return packed;
}

std::size_t RowBlock::memoryUse() const {
    if (m_packed.slab)
        return m_packed.bytes;
    return m_text.capacity() + m_ends.capacity() * sizeof(std::uint32_t) + m_numbers.capacity() * sizeof(int);
}
