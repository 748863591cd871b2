/*
 * Keeps the shown order as an array of small references and resolves a cell at the moment it is
 * read. A read checks the position through refAt, looks for an overriding text in m_changed, and
 * then goes to the block the reference names. Overrides are filed under the row's key and not its
 * position, so inserts and sorts leave them alone. A reference names its block by index, so blocks
 * are appended or cleared all together, not taken out singly.
 */
#include "Grid/GridRowStore.h"

#include <algorithm>

// The column count is set first because it is the upper limit for the hidden count: 3 stored and 5
// hidden gives 3 hidden.
void GridRowStore::reset(int storedColumns, int hidden) {
    m_storedColumns = std::max(0, storedColumns);
    m_hidden = std::clamp(hidden, 0, m_storedColumns);
    removeAllRows();
}

void GridRowStore::removeAllRows() {
    m_blocks.clear();
    m_order.clear();
    m_changed.clear();
    // The serial may restart here because no row or changed text with an older key is left to
    // collide with.
    m_nextInserted = 0;
}

void GridRowStore::appendBlock(RowBlock block) {
    if (block.empty())
        return;
    // This is the index the block will have after the push_back below. An empty block returns
    // earlier and uses up no index.
    const auto index = std::uint32_t(m_blocks.size());
    // The row count is read before the move, since the parameter can't be relied on afterwards.
    const int rows = block.rows();
    auto stored = std::make_shared<const RowBlock>(std::move(block));
    // The order grows by doubling: reserving the exact size at each block would copy every row
    // reference again for each block.
    for (int row = 0; row < rows; ++row)
        m_order.push_back(RowRef{index, std::uint32_t(row), stored->number(row)});
    m_blocks.push_back(std::move(stored));
}

void GridRowStore::insertRow(int at, int number) {
    at = std::clamp(at, 0, rowCount());
    // The serial takes the place of a block row, which keeps inserted rows distinct: the third one
    // has the key 0xFFFFFFFF00000002. Serials of removed rows are not reused until the store is
    // emptied.
    m_order.insert(std::size_t(at), RowRef{NoBlock, m_nextInserted++, number});
}

void GridRowStore::removeRow(int row) {
    const RowRef* ref = refAt(row);
    if (!ref)
        return;
    // The key is copied while the reference is still in the array; ref must not be used after the
    // erase below.
    const RowKey gone = keyOf(*ref);
    // The row's overrides, its label included, are found by walking the whole hash, so the cost
    // grows with the number of changed cells and not with the row's columns. The block keeps the
    // fetched texts.
    for (auto cell = m_changed.begin(); cell != m_changed.end();)
        cell = cell.key().row == gone ? m_changed.erase(cell) : std::next(cell);
    m_order.erase(std::size_t(row));
}

void GridRowStore::setRowCount(int rows) {
    rows = std::max(0, rows);
    // Going through removeRow also drops the overrides of each row cut off.
    while (rowCount() > rows)
        removeRow(rowCount() - 1);
    while (rowCount() < rows)
        insertRow(rowCount());
}

// The pointer leads into m_order and is good only until rows are added, removed or reordered. A
// position out of range gives null, which the callers turn into an empty result.
const GridRowStore::RowRef* GridRowStore::refAt(int row) const {
    return row >= 0 && row < rowCount() ? &m_order[std::size_t(row)] : nullptr;
}

const QString* GridRowStore::changedText(const RowRef& ref, int storedColumn) const {
    if (m_changed.isEmpty()) // most results have no changed text: skip the lookup
        return nullptr;
    const auto changed = m_changed.constFind(CellKey{keyOf(ref), storedColumn});
    // A cell overwritten with an empty text still gives a non-null pointer, so the empty text
    // hides the fetched one.
    return changed != m_changed.constEnd() ? &*changed : nullptr;
}

QString GridRowStore::text(int row, int storedColumn) const {
    const RowRef* ref = refAt(row);
    if (!ref || storedColumn < 0 || storedColumn >= m_storedColumns)
        return {};
    if (const QString* changed = changedText(*ref, storedColumn))
        return *changed;
    // An inserted row has no block to index, so a cell without an override is empty.
    if (ref->block == NoBlock)
        return {};
    return m_blocks[ref->block]->text(int(ref->row), storedColumn);
}

qsizetype GridRowStore::textSize(int row, int storedColumn) const {
    const RowRef* ref = refAt(row);
    if (!ref || storedColumn < 0 || storedColumn >= m_storedColumns)
        return 0;
    if (const QString* changed = changedText(*ref, storedColumn))
        return changed->size();
    if (ref->block == NoBlock)
        return 0;
    return m_blocks[ref->block]->textSize(int(ref->row), storedColumn);
}

bool GridRowStore::textLongerThan(int row, int storedColumn, qsizetype length) const {
    const RowRef* ref = refAt(row);
    if (!ref || storedColumn < 0 || storedColumn >= m_storedColumns)
        return false;
    if (const QString* changed = changedText(*ref, storedColumn))
        return changed->size() > length;
    if (ref->block == NoBlock)
        return false;
    return m_blocks[ref->block]->textLongerThan(int(ref->row), storedColumn, length);
}

// A column past the end widens the store for all rows: writing column 5 of 4 makes 6 columns.
// Negative columns are refused, which keeps cell writes away from the label's column, -1.
void GridRowStore::setText(int row, int storedColumn, const QString& text) {
    const RowRef* ref = refAt(row);
    if (!ref || storedColumn < 0)
        return;
    if (storedColumn >= m_storedColumns)
        m_storedColumns = storedColumn + 1;
    m_changed.insert(CellKey{keyOf(*ref), storedColumn}, text);
}

QString GridRowStore::label(int row) const {
    const RowRef* ref = refAt(row);
    if (!ref)
        return {};
    if (const QString* changed = changedText(*ref, LabelColumn))
        return *changed;
    return ref->number == 0 ? QString() : QString::asprintf("%02i", ref->number);
}

qsizetype GridRowStore::labelSize(int row) const {
    const RowRef* ref = refAt(row);
    if (!ref)
        return 0;
    if (const QString* changed = changedText(*ref, LabelColumn))
        return changed->size();
    return numberLabelSize(ref->number);
}

qsizetype GridRowStore::numberLabelSize(int number) {
    if (number == 0)
        return 0;
    // "%02i": the digits and the sign, at least two characters.
    qsizetype characters = number < 0 ? 1 : 0;
    // Each division drops one digit. For -123 the sign and three digits give 4; for 7 the single
    // digit gives 1, raised to 2 below to match "07".
    for (long long rest = number; rest != 0; rest /= 10)
        ++characters;
    return std::max<qsizetype>(characters, 2);
}

void GridRowStore::setLabel(int row, const QString& text) {
    if (const RowRef* ref = refAt(row))
        m_changed.insert(CellKey{keyOf(*ref), LabelColumn}, text);
}

int GridRowStore::number(int row) const {
    const RowRef* ref = refAt(row);
    return ref ? ref->number : 0;
}

// A label written over the number stays in view, since label looks for an override first.
void GridRowStore::setNumber(int row, int number) {
    if (row >= 0 && row < rowCount())
        m_order[std::size_t(row)].number = number;
}

GridRowStore::RowKey GridRowStore::key(int row) const {
    const RowRef* ref = refAt(row);
    return ref ? keyOf(*ref) : ~RowKey(0);
}

void GridRowStore::sortRows(int first, int last, const std::function<bool(int left, int right)>& lessByRow) {
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first >= last)
        return;
    // The comparison reads rows by their current position, so the references are sorted through
    // a permutation of positions and put in their new order afterwards.
    std::vector<int> positions;
    positions.reserve(std::size_t(last - first + 1));
    for (int i = first; i <= last; ++i)
        positions.push_back(i);
    // m_order stays untouched during the sort, so the positions handed to lessByRow keep meaning
    // the same rows.
    std::stable_sort(positions.begin(), positions.end(), lessByRow);
    std::vector<RowRef> sorted;
    sorted.reserve(positions.size());
    for (int position : positions)
        sorted.push_back(m_order[std::size_t(position)]);
    // With first = 2 and positions sorted to 4, 2, 3, slot 2 gets the old row 4, slot 3 the old
    // row 2 and slot 4 the old row 3.
    std::copy(sorted.begin(), sorted.end(), m_order.begin() + first);
}

std::size_t GridRowStore::memoryUse() const {
    // Capacity is counted, not size, so room reserved by growth is included. Texts in m_changed
    // are not part of the sum.
    std::size_t bytes = m_order.capacity() * sizeof(RowRef);
    for (const auto& block : m_blocks)
        bytes += block->memoryUse();
    return bytes;
}
