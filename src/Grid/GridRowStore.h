#pragma once

#include "Grid/ReallocArray.h"
#include "Grid/RowBlock.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The rows of a grid, in their shown order. Each row has a row number and its stored cells: the
// hidden values first (the row ids an editable result writes by), then the shown cells. The
// texts stay in the blocks they were fetched in; a row is a reference into its block, so sorting,
// deleting and inserting move references and a row's hidden values always move with it. Texts
// changed after the fetch are kept only for the cells that have one.
class GridRowStore {
public:
    // A row's identity for as long as the store holds it; it does not change when rows move.
    using RowKey = std::uint64_t;

    // Empties the store for rows of that many stored cells, the first `hidden` of them hidden.
    void reset(int storedColumns, int hidden);
    int storedColumns() const { return m_storedColumns; }
    int hiddenColumns() const { return m_hidden; }
    int shownColumns() const { return m_storedColumns - m_hidden; }
    int rowCount() const { return int(m_order.size()); }

    // The block's rows go after the last row.
    void appendBlock(RowBlock block);
    // A row of empty cells (number 0) at that position; rowCount appends.
    void insertRow(int at, int number = 0);
    void removeRow(int row);
    void removeAllRows();
    // Rows are added or removed at the end until there are that many.
    void setRowCount(int rows);

    // Stored cell 0 .. storedColumns - 1 of the row.
    QString text(int row, int storedColumn) const;
    // The length of the text, found without making it.
    qsizetype textSize(int row, int storedColumn) const;
    bool textLongerThan(int row, int storedColumn, qsizetype length) const;
    void setText(int row, int storedColumn, const QString& text);
    QString hiddenValue(int row, int hidden) const { return text(row, hidden); }
    QString shownText(int row, int shownColumn) const { return text(row, m_hidden + shownColumn); }

    // The row's label: its number as "%02i" (empty for 0), or a text written over it.
    QString label(int row) const;
    // The length of the label, found without formatting it.
    qsizetype labelSize(int row) const;
    // The length of the label a row of that number shows unless a text is written over it.
    static qsizetype numberLabelSize(int number);
    void setLabel(int row, const QString& text);

    int number(int row) const;
    void setNumber(int row, int number);
    RowKey key(int row) const;

    // Reorders the rows first .. last by the comparison of their current positions (less than);
    // rows that compare equal keep their order.
    void sortRows(int first, int last, const std::function<bool(int left, int right)>& lessByRow);

    // Bytes held by the row texts and references.
    std::size_t memoryUse() const;

private:
    struct RowRef {
        std::uint32_t block;
        std::uint32_t row;
        int number;
    };
    struct CellKey {
        RowKey row;
        int column;
        bool operator==(const CellKey&) const = default;
    };
    friend std::size_t qHash(const CellKey& key, std::size_t seed) {
        return qHashMulti(seed, key.row, key.column);
    }
    // The column under which a row's label text is kept.
    static constexpr int LabelColumn = -1;
    // Rows inserted by hand belong to no block: their block number is this one.
    static constexpr std::uint32_t NoBlock = 0xFFFFFFFFu;
    static RowKey keyOf(const RowRef& ref) { return (RowKey(ref.block) << 32) | ref.row; }
    const RowRef* refAt(int row) const;
    // The text written after the fetch for the cell, or null.
    const QString* changedText(const RowRef& ref, int storedColumn) const;

    int m_storedColumns = 0;
    int m_hidden = 0;
    std::vector<std::shared_ptr<const RowBlock>> m_blocks;
    ReallocArray<RowRef> m_order;
    // Texts written after the fetch, by cell; inserted rows keep all their texts here.
    QHash<CellKey, QString> m_changed;
    // Key of the next row inserted by hand: a block number no fetched block has.
    std::uint32_t m_nextInserted = 0;
};
