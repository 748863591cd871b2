#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// A block of result rows as the browse worker fetched them: every cell text of the block in one
// buffer, with the end offset of each cell, and the row number of each row. A million rows cost
// one buffer per block instead of one string per cell.
class RowBlock {
public:
    explicit RowBlock(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    int rows() const { return int(m_numbers.size()); }
    bool empty() const { return m_numbers.empty(); }

    // Appends one row: the row number and the texts of its `columns` cells.
    void appendRow(int number, const QString* values);
    void appendRow(int number, const QStringList& values);

    QStringView text(int row, int column) const;
    int number(int row) const { return m_numbers[std::size_t(row)]; }

    // Room for that many rows of about that many characters in all, so that filling the block
    // does not grow its buffers step by step; once the block is complete, buffers left well
    // below their room are cut back to the size used.
    void reserve(int rows, qsizetype characters = 0);
    void finish();
    // The characters of all cells of the block.
    qsizetype characters() const { return m_text.size(); }

    // Bytes held by the block's buffers.
    std::size_t memoryUse() const;

private:
    void appendCell(QStringView value);

    int m_columns;
    QString m_text;
    std::vector<std::uint32_t> m_ends;
    std::vector<int> m_numbers;
};
