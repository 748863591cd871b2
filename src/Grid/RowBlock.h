#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RowSlabs;
class Utf8Row;

// A block of result rows as the browse worker fetched them: every cell text of the block in one
// UTF-8 buffer, with the end offset of each cell, and the row number of each row. A million rows
// cost one buffer per block instead of one string per cell, and most texts half the bytes they
// would take as strings; a text becomes a string only when it is read (a cell shown, copied,
// exported or sorted). A block is filled in buffers of its own; the worker fills one block again
// and again and hands over packed copies of it, which lie in memory shared with the blocks
// packed before them.
class RowBlock {
public:
    explicit RowBlock(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    int rows() const { return m_packed.slab ? m_packed.rows : int(m_numbers.size()); }
    bool empty() const { return rows() == 0; }

    // Appends one row: the row number and the texts of its `columns` cells.
    void appendRow(int number, const QString* values);
    void appendRow(int number, const QStringList& values);
    void appendRow(int number, const Utf8Row& values);

    QString text(int row, int column) const;
    std::string_view utf8(int row, int column) const;
    // The length of the text as a string, found without making one.
    qsizetype textSize(int row, int column) const;
    // Whether the text as a string has more characters than that: mostly told by its bytes alone.
    bool textLongerThan(int row, int column, qsizetype length) const;
    // The bytes of the column's longest text in the block, counted while it was filled: no text
    // of the column has more characters than that.
    std::size_t longestBytes(int column) const;
    int number(int row) const { return numbers()[std::size_t(row)]; }

    // Room for that many rows, so that filling the block does not grow its buffers step by step.
    void reserve(int rows);
    // No rows, of that many columns, with the room of the buffers kept for the next rows.
    void clear(int columns);
    // A copy of the rows in memory of the slabs; the block itself is left as it is.
    RowBlock packedInto(RowSlabs& slabs) const;

    // Bytes held by the block's buffers (a packed block: the bytes it takes of its slab).
    std::size_t memoryUse() const;

private:
    void appendCell(int column, QStringView value);
    void appendCell(int column, std::string_view value);
    // Ends the cell whose text began at that offset of the block's text.
    void endCell(int column, std::size_t begin);
    const std::uint32_t* ends() const { return m_packed.slab ? m_packed.ends : m_ends.data(); }
    const int* numbers() const { return m_packed.slab ? m_packed.numbers : m_numbers.data(); }
    const char* textData() const { return m_packed.slab ? m_packed.text : m_text.data(); }
    const std::uint32_t* longest() const { return m_packed.slab ? m_packed.longest : m_longest.data(); }

    int m_columns;
    // While the block is filled.
    std::string m_text;
    std::vector<std::uint32_t> m_ends;
    std::vector<int> m_numbers;
    std::vector<std::uint32_t> m_longest; // per column
    // Once packed: the same four parts in a slab.
    struct Packed {
        std::shared_ptr<const char[]> slab;
        const std::uint32_t* ends = nullptr;
        const int* numbers = nullptr;
        const std::uint32_t* longest = nullptr;
        const char* text = nullptr;
        int rows = 0;
        std::size_t bytes = 0;
    } m_packed;
};
