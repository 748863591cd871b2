#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

// Rows of texts fetched together, as a catalog search of a tool window hands them over: every
// text of the block in one buffer of characters, with where each text ends. A hundred thousand
// rows take a few hundred buffers instead of a list and a string per text, and they are freed as
// quickly.
class TextRowBlock {
public:
    explicit TextRowBlock(int columns = 0) : m_columns(columns) {}

    int Columns() const { return m_columns; }
    int Rows() const { return m_columns > 0 ? int(m_ends.size() / std::size_t(m_columns)) : 0; }
    // Appends a row of the block's columns: a missing text reads empty, one beyond them is left out.
    void Append(const QStringList& row);
    // The text of a column of the row; empty for a column the block does not have.
    QStringView Text(int row, int column) const;
    QStringList Row(int row) const;
    // Room for the rows and their characters, so that the block does not grow step by step.
    void Reserve(int rows, qsizetype characters);
    // Gives back the room the rows did not take, where it is more than an eighth of it.
    void Squeeze();
    qsizetype Characters() const { return m_characters.size(); }
    // Bytes held by the block's buffers.
    std::size_t MemoryUse() const;

private:
    int m_columns;
    QString m_characters;
    std::vector<std::uint32_t> m_ends;
};
