#include "ObjectFinder/AObjectFinderListCtrlEx.h"

#include "Tree/TreeFamilyRow.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <utility>

namespace {

constexpr int ColumnMargin = 15;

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
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AObjectFinderRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant AObjectFinderRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= AObjectFinderDataItem::Fields) {
        return {};
    }
    return m_rows[std::size_t(index.row())].Field(index.column());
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
    TakeRows();
}

std::vector<AObjectFinderDataItem> AObjectFinderRows::TakeRows() {
    beginResetModel();
    std::vector<AObjectFinderDataItem> rows = std::exchange(m_rows, {});
    endResetModel();
    return rows;
}

void AObjectFinderRows::Append(std::deque<TreeFamilyChild>& block) {
    if (block.empty()) {
        return;
    }
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(block.size()) - 1);
    for (TreeFamilyChild& row : block) {
        m_rows.emplace_back(std::move(row.texts));
    }
    endInsertRows();
}

void AObjectFinderRows::AppendText(const QString& text) {
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.emplace_back(QStringList{text});
    endInsertRows();
}

AObjectFinderListCtrlEx::AObjectFinderListCtrlEx(QWidget* parent)
    : QTableView(parent), m_rows(new AObjectFinderRows(this)) {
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
}

void AObjectFinderListCtrlEx::AddColumn(const QString& text) {
    m_rows->AddHeader(text);
    setColumnWidth(m_rows->columnCount() - 1, fontMetrics().horizontalAdvance(text) + ColumnMargin);
}
