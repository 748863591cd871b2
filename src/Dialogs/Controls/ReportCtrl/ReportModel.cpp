/*
 * Serves a flat table to a view, either from stored rows or, in owner-data mode, from a callback
 * asked cell by cell. Reads meet in multiData. Inserting, removing and sorting wrap the change of
 * the store in the signals Qt requires, unless m_bulk is above 0: then one model reset stands open
 * and covers them all. Row and Cell give pointers into the store and announce nothing, so a caller
 * that writes through them has to call CellsChanged for the view to hear of it.
 */
#include "Dialogs/Controls/ReportCtrl/ReportModel.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

ReportModel::ReportModel(QObject* parent) : QAbstractTableModel(parent) {}

int ReportModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_ownerData ? m_itemCount : int(m_rows.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

ReportCell ReportModel::cellAt(int row, int column) const {
    if (m_ownerData)
        return m_request ? m_request(row, column) : ReportCell();
    const ReportRow& r = m_rows[std::size_t(row)];
    // A row may hold fewer cells than there are columns; a missing one reads as an empty cell
    // without image or colours.
    return std::size_t(column) < r.cells.size() ? r.cells[std::size_t(column)] : ReportCell();
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    QModelRoleData asked(role);
    multiData(index, QModelRoleDataSpan(asked));
    return asked.data();
}

void ReportModel::multiData(const QModelIndex& index, QModelRoleDataSpan roles) const {
    // The caller may pass roles that still hold values of another cell; clearing first makes a
    // role without an answer come out invalid.
    for (QModelRoleData& role : roles)
        role.clearData();
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return;
    const int format = m_columns[std::size_t(index.column())].format;
    // A row's own cell is read in place; an owner's is asked for once for all the roles.
    const ReportRow* row = m_ownerData ? nullptr : &m_rows[std::size_t(index.row())];
    const bool owned = row != nullptr && std::size_t(index.column()) < row->cells.size();
    // Kept as a named local so that the reference below stays valid when the cell came from the
    // owner.
    const ReportCell asked = owned ? ReportCell() : cellAt(index.row(), index.column());
    const ReportCell& cell = owned ? row->cells[std::size_t(index.column())] : asked;
    // An index outside the table gives an invalid variant, which leaves the colour to the view:
    // with 3 entries, both -1 and 3 do so.
    const auto colour = [this](int entry) {
        return entry >= 0 && std::size_t(entry) < m_colors.size() ? QVariant(m_colors[std::size_t(entry)])
                                                                  : QVariant();
    };
    for (QModelRoleData& role : roles) {
        switch (role.role()) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            if (format & TextFormat)
                role.setData(cell.text);
            break;
        case Qt::DecorationRole:
            if (format & ImageFormat) {
                const int image = cell.image;
                if (image >= 0 && image < m_images.size())
                    role.setData(m_images.at(image));
            }
            break;
        case Qt::BackgroundRole:
            role.setData(colour(cell.background));
            break;
        case Qt::ForegroundRole:
            role.setData(colour(cell.textColor));
            break;
        default:
            break;
        }
    }
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const {
    // A flat list: child rows are rows of their own below their parent.
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.isValid() ? flags | Qt::ItemNeverHasChildren : flags;
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return m_columns[std::size_t(section)].title;
}

void ReportModel::SetColumn(int column, const ReportColumn& definition) {
    if (column < 0)
        return;
    // Setting a column past the end also makes those before it, with default definitions: with 2
    // columns, setting column 4 announces 2 to 4, and 2 and 3 show neither text nor image until
    // they are set.
    if (std::size_t(column) >= m_columns.size()) {
        beginInsertColumns(QModelIndex(), int(m_columns.size()), column);
        m_columns.resize(std::size_t(column) + 1);
        m_columns[std::size_t(column)] = definition;
        endInsertColumns();
        return;
    }
    m_columns[std::size_t(column)] = definition;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

const ReportColumn* ReportModel::Column(int column) const {
    return column >= 0 && std::size_t(column) < m_columns.size() ? &m_columns[std::size_t(column)] : nullptr;
}

void ReportModel::InsertColor(int index, const QColor& color) {
    // Entries from this index on move up by one, while the indexes kept in cells stay as they are.
    const std::size_t at = std::min(std::size_t(std::max(index, 0)), m_colors.size());
    m_colors.insert(m_colors.begin() + std::ptrdiff_t(at), color);
}

void ReportModel::SetColor(int index, const QColor& color) {
    if (index < 0)
        return;
    if (std::size_t(index) >= m_colors.size())
        m_colors.resize(std::size_t(index) + 1);
    m_colors[std::size_t(index)] = color;
}

int ReportModel::InsertRow(int position, ReportRow row) {
    if (m_ownerData)
        return -1;
    const int at = std::clamp(position, 0, int(m_rows.size()));
    // During a bulk the open reset already covers the change, and row signals must not be mixed
    // into it.
    if (m_bulk == 0)
        beginInsertRows(QModelIndex(), at, at);
    m_rows.insert(std::size_t(at), std::move(row));
    if (m_bulk == 0)
        endInsertRows();
    return at;
}

int ReportModel::InsertRows(int position, std::vector<ReportRow> rows) {
    if (m_ownerData)
        return -1;
    const int at = std::clamp(position, 0, int(m_rows.size()));
    // Leaves before the signals, as an empty batch would announce a last row before the first.
    if (rows.empty())
        return at;
    // Qt takes both ends as included: three rows at 5 are announced as 5 to 7.
    if (m_bulk == 0)
        beginInsertRows(QModelIndex(), at, at + int(rows.size()) - 1);
    m_rows.insert(std::size_t(at), std::move(rows));
    if (m_bulk == 0)
        endInsertRows();
    return at;
}

bool ReportModel::RemoveRow(int position) {
    if (m_ownerData || position < 0 || position >= int(m_rows.size()))
        return false;
    if (m_bulk == 0)
        beginRemoveRows(QModelIndex(), position, position);
    m_rows.erase(std::size_t(position));
    if (m_bulk == 0)
        endRemoveRows();
    return true;
}

int ReportModel::RemoveRowsWithState(int bits) {
    // All the bits must be set: for bits 3 a state of 1 stays and 7 goes. Bits of 0 match every
    // row.
    const auto carries = [bits](const ReportRow& row) { return (row.state & bits) == bits; };
    std::deque<ReportRow>& rows = m_rows.whole();
    const auto count = std::count_if(rows.begin(), rows.end(), carries);
    if (count == 0)
        return 0;
    // Makes the removal one reset, or part of a bulk that is already open.
    BeginBulk();
    rows.erase(std::remove_if(rows.begin(), rows.end(), carries), rows.end());
    EndBulk();
    return int(count);
}

void ReportModel::Clear() {
    beginResetModel();
    // Rows emptied before and not yet freed go now.
    m_emptied = std::move(m_rows);
    // A moved-from store has no promised contents, so it is emptied explicitly.
    m_rows.clear();
    m_itemCount = 0;
    endResetModel();
}

void ReportModel::FreeEmptiedRows() {
    m_emptied.clear();
}

// The pointer holds only until rows are next inserted, removed or sorted, since each of these can
// move rows within the store. In owner-data mode there are no rows to point at, so the answer is
// null.
ReportRow* ReportModel::Row(int position) {
    return !m_ownerData && position >= 0 && position < int(m_rows.size()) ? &m_rows[std::size_t(position)]
                                                                          : nullptr;
}

const ReportRow* ReportModel::Row(int position) const {
    return const_cast<ReportModel*>(this)->Row(position);
}

ReportCell* ReportModel::Cell(int position, int column) {
    ReportRow* row = Row(position);
    if (!row || column < 0 || column >= columnCount())
        return nullptr;
    // Growing the cells can move the row's other cells, so cell pointers taken earlier from this
    // row may no longer hold.
    if (std::size_t(column) >= row->cells.size())
        row->cells.resize(std::size_t(column) + 1);
    return &row->cells[std::size_t(column)];
}

void ReportModel::CellsChanged(int firstRow, int lastRow) {
    // Nothing is sent during a bulk, as the reset at its end makes the view read everything again.
    if (m_bulk > 0 || rowCount() == 0 || columnCount() == 0)
        return;
    // Holds the range inside the list: with 10 rows, 7 to 99 becomes 7 to 9, and a last row before
    // the first becomes the first.
    firstRow = std::clamp(firstRow, 0, rowCount() - 1);
    lastRow = std::clamp(lastRow, firstRow, rowCount() - 1);
    emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1));
}

void ReportModel::SortRows(int column, Qt::SortOrder order) {
    if (m_ownerData || column < 0 || column >= columnCount() || m_rows.size() < 2)
        return;
    std::deque<ReportRow>& rows = m_rows.whole();
    const std::size_t count = rows.size();
    const auto textOf = [&rows, column](std::size_t row) -> const QString& {
        // textOf returns a reference, so a missing cell needs a text that outlives the call.
        static const QString none;
        const auto& cells = rows[row].cells;
        return std::size_t(column) < cells.size() ? cells[std::size_t(column)].text : none;
    };
    // Positions are sorted instead of rows: order_[i] is the old position of the row that ends up
    // at i.
    std::vector<std::size_t> order_(count);
    std::iota(order_.begin(), order_.end(), std::size_t(0));
    // Numbers by value when every text of the column is one.
    std::vector<double> numbers(count);
    // The scan stops at the first text that is no number. An empty text is none, so a single blank
    // or missing cell makes the whole column sort as text.
    bool numeric = true;
    for (std::size_t i = 0; i < count && numeric; ++i)
        numbers[i] = textOf(i).trimmed().toDouble(&numeric);
    if (numeric) {
        std::stable_sort(order_.begin(), order_.end(),
                         [&numbers](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
    } else {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(order_.begin(), order_.end(), [&collator, &textOf](std::size_t a, std::size_t b) {
            return collator.compare(textOf(a), textOf(b)) < 0;
        });
    }
    // Rows with equal texts are turned round as well, so descending is the exact mirror of
    // ascending.
    if (order == Qt::DescendingOrder)
        std::reverse(order_.begin(), order_.end());

    // Has to go out before any row moves, because selections store their persistent indexes in
    // answer to it.
    if (m_bulk == 0)
        emit layoutAboutToBeChanged();
    // The inverse of order_, needed to move indexes: an order of 2, 0, 1 gives new positions 1, 2,
    // 0.
    std::vector<int> newPosition(count);
    std::deque<ReportRow> sorted;
    for (std::size_t i = 0; i < count; ++i) {
        newPosition[order_[i]] = int(i);
        sorted.push_back(std::move(rows[order_[i]]));
    }
    // whole() has left the store's other run empty, so this run alone is the list.
    rows.swap(sorted);
    if (m_bulk == 0) {
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before)
            after << this->index(newPosition[std::size_t(index.row())], index.column());
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }
}

void ReportModel::SetOwnerData(bool on, CellRequest request) {
    beginResetModel();
    m_ownerData = on;
    m_request = std::move(request);
    // Switching the mode either way drops rows and count, so SetItemCount has to come after this
    // call.
    m_rows.clear();
    m_itemCount = 0;
    endResetModel();
}

void ReportModel::SetItemCount(int count) {
    if (!m_ownerData)
        return;
    // Resets even for an unchanged count, which makes the view ask for its cells again.
    beginResetModel();
    m_itemCount = std::max(0, count);
    endResetModel();
}

void ReportModel::BeginBulk() {
    // Only the outermost call opens the reset; nested ones just count.
    if (m_bulk++ == 0)
        beginResetModel();
}

void ReportModel::EndBulk() {
    // An EndBulk without a matching BeginBulk does nothing.
    if (m_bulk > 0 && --m_bulk == 0)
        endResetModel();
}
