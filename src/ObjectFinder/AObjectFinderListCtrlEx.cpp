#include "ObjectFinder/AObjectFinderListCtrlEx.h"

#include "Dialogs/Controls/CachedScrollBar.h"
#include "Tree/TreeFamilyRow.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace {

constexpr int ColumnMargin = 15;
// The rows that come into view while a search fills the list, painted per turn of the event loop.
constexpr int RowsPaintedPerTurn = 4;

// Shows a cell's text as its tool tip only when the cell cuts it.
class CutCellTips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        const QString text = index.data().toString();
        const int room = option.rect.width() - 2 * ColumnMargin / 3;
        if (text.isEmpty() || option.fontMetrics.horizontalAdvance(text) <= room) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(event->globalPos(), text, view);
        return true;
    }
};

} // namespace

int AObjectFinderRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || m_blockEnds.empty() ? 0 : m_blockEnds.back();
}

int AObjectFinderRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headers.size());
}

std::pair<const TextRowBlock*, int> AObjectFinderRows::Locate(int row) const {
    const auto block = std::upper_bound(m_blockEnds.begin(), m_blockEnds.end(), row);
    const auto index = std::size_t(block - m_blockEnds.begin());
    return {&m_blocks[index], index == 0 ? row : row - m_blockEnds[index - 1]};
}

QVariant AObjectFinderRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= AObjectFinderDataItem::Fields) {
        return {};
    }
    const auto [block, row] = Locate(index.row());
    return block->Text(row, index.column()).toString();
}

QVariant AObjectFinderRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= m_headers.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return m_headers[section];
}

void AObjectFinderRows::AddHeader(const QString& text) {
    beginInsertColumns({}, int(m_headers.size()), int(m_headers.size()));
    m_headers << text;
    endInsertColumns();
}

void AObjectFinderRows::Clear() {
    beginResetModel();
    m_blocks.clear();
    m_blockEnds.clear();
    endResetModel();
}

void AObjectFinderRows::Append(std::deque<TreeFamilyChild>& blocks) {
    const int first = rowCount();
    int rows = 0;
    for (const TreeFamilyChild& handed : blocks) {
        rows += handed.rows ? handed.rows->Rows() : 0;
    }
    if (rows == 0) {
        return;
    }
    beginInsertRows({}, first, first + rows - 1);
    for (TreeFamilyChild& handed : blocks) {
        if (handed.rows && handed.rows->Rows() > 0) {
            m_blockEnds.push_back(rowCount() + handed.rows->Rows());
            m_blocks.push_back(std::move(*handed.rows));
        }
    }
    endInsertRows();
}

void AObjectFinderRows::AppendText(const QString& text) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    TextRowBlock block(1);
    block.Append({text});
    m_blocks.push_back(std::move(block));
    m_blockEnds.push_back(row + 1);
    endInsertRows();
}

AObjectFinderDataItem AObjectFinderRows::Row(int row) const {
    const auto [block, place] = Locate(row);
    return AObjectFinderDataItem(block->Row(place));
}

std::size_t AObjectFinderRows::MemoryUse() const {
    std::size_t bytes =
        m_blockEnds.capacity() * sizeof(int) + (m_blocks.capacity() - m_blocks.size()) * sizeof(TextRowBlock);
    for (const TextRowBlock& block : m_blocks) {
        bytes += block.MemoryUse();
    }
    return bytes;
}

AObjectFinderListCtrlEx::AObjectFinderListCtrlEx(QWidget* parent)
    : QTableView(parent), m_rows(new AObjectFinderRows(this)) {
    // While a search fills the list the bar's range grows with every block and its slider soon
    // stops moving: the bar is painted again from its kept image, not drawn anew each block.
    setVerticalScrollBar(new CachedScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new CachedScrollBar(Qt::Horizontal, this));
    setModel(m_rows);
    setItemDelegate(new CutCellTips(this));
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    // Rows of one height: a list of a hundred thousand hits is laid out without measuring them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The scroll bar that comes with the rows narrows the list: what it shows stays as painted.
    viewport()->setAttribute(Qt::WA_StaticContents);
    connect(m_rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { RowsInserted(first, last); });
    const auto changed = [this] { m_changed = true; };
    connect(m_rows, &QAbstractItemModel::modelReset, this, changed);
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_rows, &QAbstractItemModel::columnsInserted, this, changed);
    connect(m_rows, &QAbstractItemModel::columnsRemoved, this, changed);
    connect(m_rows, &QAbstractItemModel::dataChanged, this, changed);
    connect(m_rows, &QAbstractItemModel::layoutChanged, this, changed);
}

void AObjectFinderListCtrlEx::RowsInserted(int first, int last) {
    if (last != m_rows->rowCount() - 1) {
        m_changed = true;
    } else if (m_firstAdded < 0) {
        m_firstAdded = first;
    }
}

void AObjectFinderListCtrlEx::doItemsLayout() {
    const int firstAdded = std::exchange(m_firstAdded, -1);
    const bool onlyAdded = firstAdded >= 0 && !m_changed;
    m_changed = false;
    if (!onlyAdded) {
        m_nextToPaint = -1;
        QTableView::doItemsLayout();
        return;
    }
    updateGeometries();
    if (m_nextToPaint < 0) {
        m_nextToPaint = firstAdded;
        PaintAddedRows();
    }
}

void AObjectFinderListCtrlEx::PaintAddedRows() {
    const int rows = m_rows->rowCount();
    const int top = m_nextToPaint >= 0 && m_nextToPaint < rows ? rowViewportPosition(m_nextToPaint) : -1;
    if (top < 0 || top >= viewport()->height()) {
        m_nextToPaint = -1;
        return;
    }
    const int last = std::min(m_nextToPaint + RowsPaintedPerTurn, rows) - 1;
    // From the last line of the row above: where the window cuts the list off at the first line
    // of the new rows, a painted area one line high would draw no grid lines across it.
    const int from = std::max(top - 1, 0);
    viewport()->update(0, from, viewport()->width(), rowViewportPosition(last) + rowHeight(last) - from);
    m_nextToPaint = last + 1;
    QTimer::singleShot(0, this, [this] { PaintAddedRows(); });
}

void AObjectFinderListCtrlEx::AddColumn(const QString& text) {
    m_rows->AddHeader(text);
    setColumnWidth(m_rows->columnCount() - 1, fontMetrics().horizontalAdvance(text) + ColumnMargin);
}
