/*
 * Serves the grid's rows to Qt's views, with texts in the row store and looks in separate tables.
 * Column 0 is the row label, and the columns after it map to the store's columns behind the hidden
 * ones. Cell states are keyed by the store's row key instead of the row number, so they follow a
 * row when it moves. Changes to the rows run between Qt's begin and end calls or the layout
 * signals, which keep views and their indexes in step.
 */
#include "Grid/GridRowModel.h"

#include "Grid/NumericSort.h"

#include <QBrush>
#include <algorithm>

namespace {

Qt::Alignment alignmentOf(int format) {
    Qt::Alignment alignment = Qt::AlignVCenter;
    // Left has the value 0 and cannot be tested as a bit, so it is what remains. Right wins if
    // both Right and Center are set.
    if (format & GridFormat::Right)
        alignment |= Qt::AlignRight;
    else if (format & GridFormat::Center)
        alignment |= Qt::AlignHCenter;
    else
        alignment |= Qt::AlignLeft;
    return alignment;
}

} // namespace

GridRowModel::GridRowModel(QObject* parent) : QAbstractTableModel(parent) {}

int GridRowModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_store.rowCount();
}

int GridRowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QString GridRowModel::Text(int row, int column) const {
    if (column == 0)
        return m_store.label(row);
    // shownText counts from the first shown column, so only the label column is taken off: grid
    // column 3 is shown column 2.
    return m_store.shownText(row, column - 1);
}

qsizetype GridRowModel::TextSize(int row, int column) const {
    if (column == 0)
        return m_store.labelSize(row);
    // This call wants the stored column, which counts the hidden ones first. With 2 hidden
    // columns, grid column 3 is stored column 2 + 3 - 1 = 4.
    return m_store.textSize(row, m_store.hiddenColumns() + column - 1);
}

bool GridRowModel::TextLongerThan(int row, int column, qsizetype length) const {
    if (column == 0)
        return m_store.labelSize(row) > length;
    return m_store.textLongerThan(row, m_store.hiddenColumns() + column - 1, length);
}

void GridRowModel::SetText(int row, int column, const QString& text) {
    // Cells outside the grid are ignored without a signal, which also keeps bad indexes away from
    // the store.
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return;
    if (column == 0)
        m_store.setLabel(row, text);
    else
        m_store.setText(row, m_store.hiddenColumns() + column - 1, text);
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

int GridRowModel::Alignment(int row, int column) const {
    // The cell's own format comes first, then the column's, then Left. A format of 0 is a real
    // choice (Left), so only negative values fall through.
    if (const GridCellState* state = CellStateIf(row, column); state && state->format >= 0)
        return state->format;
    return column < int(m_columnFormat.size()) ? m_columnFormat[std::size_t(column)] : GridFormat::Left;
}

QVariant GridRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(row, column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(Alignment(row, column)));
    case Qt::DecorationRole:
        // The index is checked against the list because cells may name a picture that was not set.
        if (const GridCellState* state = CellStateIf(row, column);
            state && state->image >= 0 && state->image < m_images.size())
            return m_images[state->image];
        return {};
    case Qt::ForegroundRole:
        if (const GridCellState* state = CellStateIf(row, column); state && state->foreground.isValid())
            return QBrush(state->foreground);
        return m_textColor.isValid() ? QVariant(QBrush(m_textColor)) : QVariant();
    case Qt::BackgroundRole:
        if (const GridCellState* state = CellStateIf(row, column); state && state->background.isValid())
            return QBrush(state->background);
        // Fixed columns are grey ahead of the general background, but a cell's own colour has
        // already won above.
        if (column < m_fixedColumns)
            return QBrush(QColor(0xF0, 0xF0, 0xF0));
        return m_background.isValid() ? QVariant(QBrush(m_background)) : QVariant();
    default:
        return {};
    }
}

bool GridRowModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetText(index.row(), index.column(), value.toString());
    return true;
}

QVariant GridRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return HeaderText(section);
    if (role == Qt::ToolTipRole)
        return m_headerToolTips.value(section);
    if (role == Qt::TextAlignmentRole) {
        const GridCellState* state = HeaderStateIf(section);
        return QVariant::fromValue(
            alignmentOf(state && state->format >= 0 ? state->format : GridFormat::Left));
    }
    return {};
}

Qt::ItemFlags GridRowModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridCellState* state = CellStateIf(index.row(), index.column());
    // Editing needs all three: the grid is editable, the column is not fixed, and the cell is not
    // marked read-only.
    if (m_editable && index.column() >= m_fixedColumns && !(state && state->readOnly))
        flags |= Qt::ItemIsEditable;
    return flags;
}

void GridRowModel::sort(int column, Qt::SortOrder order) {
    SortRows(column, order == Qt::AscendingOrder);
}

void GridRowModel::Reset(int columns, int hidden) {
    beginResetModel();
    m_columns = std::max(0, columns);
    // Column 0 is a label and takes no stored column. Reset(5, 2) stores 2 + 4 = 6 columns.
    // Colours, images, header-independent settings such as the fixed columns, and the editable
    // flag survive a reset.
    m_store.reset(hidden + std::max(0, m_columns - 1), hidden);
    m_header.clear();
    m_headerToolTips.clear();
    m_headerState.clear();
    m_columnFormat.clear();
    m_cells.clear();
    endResetModel();
}

void GridRowModel::SetColumnCount(int columns) {
    columns = std::max(0, columns);
    if (columns == m_columns)
        return;
    beginResetModel();
    m_columns = columns;
    // The store is laid out anew only when it is too narrow. With 2 hidden columns, 6 grid columns
    // need 2 + 5 = 7 stored ones; a smaller count leaves the store as it is.
    if (m_store.storedColumns() < m_store.hiddenColumns() + columns - 1)
        m_store.reset(m_store.hiddenColumns() + std::max(0, columns - 1), m_store.hiddenColumns());
    endResetModel();
}

void GridRowModel::SetRowCount(int rows) {
    rows = std::max(0, rows);
    const int now = rowCount();
    if (rows > now) {
        // Qt takes the last row inclusively: growing from 3 to 5 rows announces rows 3 to 4.
        beginInsertRows(QModelIndex(), now, rows - 1);
        m_store.setRowCount(rows);
        endInsertRows();
    } else if (rows < now) {
        beginRemoveRows(QModelIndex(), rows, now - 1);
        // The states go first, because the keys of the rows can only be asked for while the store
        // still has them.
        for (int row = rows; row < now; ++row)
            DropCellStates(m_store.key(row));
        m_store.setRowCount(rows);
        endRemoveRows();
    }
}

void GridRowModel::AppendBlock(RowBlock block) {
    std::vector<RowBlock> one;
    one.push_back(std::move(block));
    AppendBlocks(std::move(one));
}

void GridRowModel::AppendBlocks(std::vector<RowBlock> blocks) {
    int rows = 0;
    for (const RowBlock& block : blocks)
        rows += block.rows();
    // Without rows the announced range would end before it begins, which Qt does not allow.
    if (rows == 0)
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + rows - 1);
    for (RowBlock& block : blocks)
        m_store.appendBlock(std::move(block));
    endInsertRows();
}

std::vector<std::size_t> GridRowModel::LongestTexts(const std::vector<RowBlock>& blocks) const {
    // There is at least one entry, so the label width can be written even when the grid has no
    // columns.
    std::vector<std::size_t> longest(std::size_t(std::max(1, m_columns)), 0);
    for (const RowBlock& block : blocks) {
        // A label is longest at the lowest or the highest number.
        if (!block.empty()) {
            int lowest = block.number(0), highest = lowest;
            for (int row = 1; row < block.rows(); ++row) {
                lowest = std::min(lowest, block.number(row));
                highest = std::max(highest, block.number(row));
            }
            for (const int number : {lowest, highest})
                longest[0] = std::max(longest[0], std::size_t(GridRowStore::numberLabelSize(number)));
        }
        for (std::size_t column = 1; column < longest.size(); ++column) {
            const int stored = m_store.hiddenColumns() + int(column) - 1;
            longest[column] = std::max(longest[column], block.longestBytes(stored));
        }
    }
    return longest;
}

void GridRowModel::InsertRow(int at) {
    // A position past the end appends, and a negative one inserts at the top.
    at = std::clamp(at, 0, rowCount());
    beginInsertRows(QModelIndex(), at, at);
    m_store.insertRow(at);
    endInsertRows();
}

void GridRowModel::RemoveRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // The key must be read before the row leaves the store; afterwards this number belongs to the
    // next row.
    DropCellStates(m_store.key(row));
    m_store.removeRow(row);
    endRemoveRows();
}

// States are hashed by row and column together, so finding those of one row means walking all of
// them. The cost grows with the number of cells that have a state, not with the size of the grid.
void GridRowModel::DropCellStates(GridRowStore::RowKey row) {
    for (auto cell = m_cells.begin(); cell != m_cells.end();)
        cell = cell.key().row == row ? m_cells.erase(cell) : std::next(cell);
}

void GridRowModel::SetHeaderText(int column, const QString& text) {
    if (column < 0)
        return;
    // Columns skipped on the way get empty headers, so texts may be set in any order.
    while (m_header.size() <= column)
        m_header.append(QString());
    m_header[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString GridRowModel::HeaderText(int column) const {
    return column >= 0 && column < m_header.size() ? m_header[column] : QString();
}

// Grows the list on demand, and a negative column is taken as column 0. The reference holds only
// until a later call for a higher column or a Reset moves or clears the list.
GridCellState& GridRowModel::HeaderState(int column) {
    column = std::max(0, column);
    if (int(m_headerState.size()) <= column)
        m_headerState.resize(std::size_t(column) + 1);
    return m_headerState[std::size_t(column)];
}

const GridCellState* GridRowModel::HeaderStateIf(int column) const {
    return column >= 0 && column < int(m_headerState.size()) ? &m_headerState[std::size_t(column)] : nullptr;
}

// No change signal goes out, so a view shows the new format when it next asks for the alignment.
void GridRowModel::SetColumnFormat(int column, int format) {
    if (column < 0)
        return;
    if (int(m_columnFormat.size()) <= column)
        m_columnFormat.resize(std::size_t(column) + 1, GridFormat::Left);
    m_columnFormat[std::size_t(column)] = format;
}

// Creates a default state when there is none, so code that only looks should use CellStateIf. Do
// not keep the reference: adding another state may move the entries.
GridCellState& GridRowModel::CellState(int row, int column) {
    return m_cells[CellKey{m_store.key(row), column}];
}

const GridCellState* GridRowModel::CellStateIf(int row, int column) const {
    // Saves the key lookup for a grid without cell states; data and flags come through here for
    // each cell they are asked about.
    if (m_cells.isEmpty())
        return nullptr;
    const auto found = m_cells.constFind(CellKey{m_store.key(row), column});
    return found == m_cells.constEnd() ? nullptr : &*found;
}

void GridRowModel::SortRows(int column, bool ascending, int first, int last) {
    if (column < 0 || column >= m_columns)
        return;
    // The default -1 and any number past the end both mean the last row.
    if (last < 0 || last >= rowCount())
        last = rowCount() - 1;
    // A range of fewer than two rows has nothing to sort, so no layout signals are sent.
    if (first < 0 || first >= last)
        return;
    const GridCellState* header = HeaderStateIf(column);
    const bool numeric = header && header->numericSort;
    // Each text is read once, not at every comparison: a fetched text becomes a string only
    // when it is read.
    std::vector<QString> texts;
    texts.reserve(std::size_t(last - first + 1));
    for (int row = first; row <= last; ++row)
        texts.push_back(Text(row, column));
    // The signal comes before the list of persistent indexes is read, because views and selections
    // may create such indexes in answer to it.
    emit layoutAboutToBeChanged();
    // An open editor, the current cell and the selection stay on their rows wherever they go.
    const QModelIndexList kept = persistentIndexList();
    // Maps the key of each row that holds a kept index to its row before the sort. Several indexes
    // in one row share an entry.
    QHash<GridRowStore::RowKey, int> movedTo;
    for (const QModelIndex& index : kept) {
        if (index.row() >= first && index.row() <= last)
            movedTo.insert(m_store.key(index.row()), index.row());
    }
    // Both arguments are taken as row numbers from before the sort and index the texts by their
    // distance from first: with first 10, row 12 reads texts[2].
    m_store.sortRows(first, last, [&](int left, int right) {
        const QString& a = texts[std::size_t(left - first)];
        const QString& b = texts[std::size_t(right - first)];
        const int order = numeric ? NumericSort::compare(a, b) : a.compare(b);
        // Equal texts give false in both directions. Simply negating the ascending result would
        // make equal rows each come before the other, which breaks the ordering a sort needs.
        return ascending ? order < 0 : order > 0;
    });
    if (!movedTo.isEmpty()) {
        // Maps old row to new row and stops once all kept rows are found. If the row kept at 2
        // sorts to the top, its key turns up at row 0, which gives 2 to 0 and ends the loop.
        QHash<int, int> rowAfter;
        for (int row = first; row <= last && rowAfter.size() < movedTo.size(); ++row) {
            if (const auto found = movedTo.constFind(m_store.key(row)); found != movedTo.constEnd())
                rowAfter.insert(*found, row);
        }
        QModelIndexList after;
        after.reserve(kept.size());
        // Indexes outside the sorted range have no entry and keep their row. One new index is
        // added for each old one in the same order, since Qt pairs the two lists by position.
        for (const QModelIndex& index : kept)
            after << index.sibling(rowAfter.value(index.row(), index.row()), index.column());
        changePersistentIndexList(kept, after);
    }
    emit layoutChanged();
}
