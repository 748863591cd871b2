#include "DockableWindow/ReportListCtrl.h"

#include "AMenu/AMenu.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace {

// The captions of the delete commands in the debugger windows' menus.
constexpr int DeleteCaption = 761;
constexpr int DeleteAllCaption = 762;

} // namespace

ReportListCtrl::ReportListCtrl(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setColumnCount(0);
}

void ReportListCtrl::AddColumn(const QString& heading, int column, int width) {
    if (columnCount() <= column) {
        setColumnCount(column + 1);
    }
    QTreeWidgetItem* header = headerItem();
    header->setText(column, heading);
    header->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    const int made = width != 0 ? width : QFontMetrics(font()).horizontalAdvance(heading) + 15;
    setColumnWidth(column, made);
    if (m_madeWidths.size() <= column) {
        m_madeWidths.resize(column + 1);
    }
    m_madeWidths[column] = made;
}

QSize ReportListCtrl::sizeHint() const {
    int columns = 0;
    for (int column = 0; column < columnCount(); ++column) {
        const bool last = column == columnCount() - 1;
        columns += last && column < m_madeWidths.size() ? m_madeWidths.at(column) : columnWidth(column);
    }
    return {columns + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(),
            QTreeWidget::sizeHint().height()};
}

void ReportListCtrl::AddItem(int item, int subItem, const QString& text, const QIcon& image) {
    QTreeWidgetItem* row = nullptr;
    if (subItem == 0) {
        row = new QTreeWidgetItem;
        insertTopLevelItem(std::clamp(item, 0, topLevelItemCount()), row);
    } else {
        row = topLevelItem(item);
    }
    if (row == nullptr) {
        return;
    }
    row->setText(subItem, text);
    if (!image.isNull()) {
        row->setIcon(subItem, image);
    }
}

void ReportListCtrl::SetListCtrlExStyle() {
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAlternatingRowColors(false);
    // Once the items have a style of their own, a selected one takes its colours from the sheet
    // alone: without them its text is drawn white on the sheet's pale ground, out of sight.
    setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight); "
                                 "border-bottom: 1px solid palette(midlight); } "
                                 "QTreeView::item:selected { background: palette(highlight); "
                                 "color: palette(highlighted-text); }"));
    setTextElideMode(Qt::ElideRight);
    header()->setSectionsMovable(true);
}

int ReportListCtrl::GetSelectionMark() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool ReportListCtrl::SelectRow(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr) {
        return false;
    }
    setCurrentItem(item);
    item->setSelected(true);
    return true;
}

int ReportListCtrl::FirstSelectedRow() const {
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected()) {
            return row;
        }
    }
    return -1;
}

void ReportListCtrl::DeleteSelectedRows(const std::function<void(int position)>& removeRecord) {
    for (int row = FirstSelectedRow(); row >= 0; row = FirstSelectedRow()) {
        removeRecord(row);
        delete takeTopLevelItem(row);
    }
}

void ReportListCtrl::DeleteAllRows(const std::function<void(int position)>& removeRecord) {
    while (topLevelItemCount() > 0) {
        removeRecord(0);
        delete takeTopLevelItem(0);
    }
}

void ReportListCtrl::ShowDeleteMenu(const QPoint& screenPoint, int deleteCommand, int deleteAllCommand) {
    AMenu menu(this);
    menu.CreatePopupMenu();
    menu.AppendMenuItem(deleteCommand, DeleteCaption);
    menu.AppendMenuItem(deleteAllCommand, DeleteAllCaption);
    // The chosen command comes back to this list as its owner.
    menu.TrackPopupMenu(screenPoint, this);
}

bool ReportListCtrl::OnUpdateCommand(int, CommandState&) {
    return false;
}
