/*
 * Builds a combo box whose popup is a tree view with several columns, where one column supplies
 * the value and another the text shown. FormatComboBox comes first: it sizes the model and the
 * width and alignment lists that the other setters fill in. Each row has one more, hidden column
 * with the item string, which sorting and the drop-down list's window text use. In the editable
 * styles the edit control turns shown text into values and back by searching the rows here.
 */
#include "Dialogs/Controls/MultiColumnComboBox/CMultiColumnComboBox.h"

#include "Dialogs/Controls/GridLineDelegate.h"
#include "Dialogs/Controls/MultiColumnComboBox/CComboBoxEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace {

Qt::Alignment alignmentOf(int code) {
    switch (code) {
    case CMultiColumnComboBox::Centered:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case CMultiColumnComboBox::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

CMultiColumnComboBox::CMultiColumnComboBox(Style style, QWidget* parent)
    : QComboBox(parent), m_model(new QStandardItemModel(this)), m_list(new QTreeView), m_style(style) {
    setEditable(style != DropDownList);
    // Without this, pressing Return in the edit would add the typed text as a row of its own,
    // bypassing AddRow.
    setInsertPolicy(QComboBox::NoInsert);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->hide();
    auto* grid = new GridLineDelegate(m_list);
    grid->SetGrid(true, true);
    m_list->setItemDelegate(grid);
    setModel(m_model);
    // The combo box takes ownership of the view, which is why m_list is created without a parent.
    setView(m_list);
}

CMultiColumnComboBox::~CMultiColumnComboBox() = default;

void CMultiColumnComboBox::FormatComboBox(int columns, int valueColumn, int displayColumn) {
    // Fewer than 2 columns are raised to 2, and column numbers are pulled into range: with 3
    // columns, a value column of 5 becomes 2.
    m_columns = std::max(columns, 2);
    m_valueColumn = std::clamp(valueColumn, 0, m_columns - 1);
    m_displayColumn = std::clamp(displayColumn, 0, m_columns - 1);
    // The last model column holds the item string, apart from the column texts; the box shows
    // the display column.
    m_model->setColumnCount(m_columns + 1);
    setModelColumn(m_displayColumn);
    m_widths.assign(std::size_t(m_columns), std::max(width() - 4, 0));
    m_alignments.assign(std::size_t(m_columns), Left);
    if (m_style != DropDownList) {
        // setLineEdit takes ownership and deletes the edit it replaces, so formatting again is
        // possible. A drop-down list gets no edit, and the window text methods branch on that.
        m_edit = new CComboBoxEdit(this);
        setLineEdit(m_edit);
    }
    applyWidths();
}

// Widths beyond the column count are ignored, and columns without one keep theirs. A negative
// width counts as 0, which hides the column.
void CMultiColumnComboBox::SetColumnWidth(std::initializer_list<int> widths) {
    std::size_t c = 0;
    for (int width : widths)
        if (c < m_widths.size())
            m_widths[c++] = std::max(width, 0);
    applyWidths();
}

void CMultiColumnComboBox::applyWidths() {
    // With a scroll bar of 16 pixels, widths of 50, 0 and 80 give 16 + 6 + 51 + 81 = 154; a hidden
    // column adds nothing.
    m_totalWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6;
    for (int c = 0; c < m_columns; ++c) {
        const int width = m_widths[std::size_t(c)];
        m_totalWidth += width != 0 ? width + 1 : 0;
        m_list->setColumnHidden(c, width == 0);
        m_list->setColumnWidth(c, width + 1);
    }
    // The item string column is addressed by m_columns, one past the last text column, and must
    // never show in the popup.
    m_list->setColumnHidden(m_columns, true);
    m_list->setMinimumWidth(m_totalWidth);
    // A drop-down list shows the value in its face, unless the value column is hidden.
    if (m_style == DropDownList)
        setModelColumn(m_widths[std::size_t(m_valueColumn)] != 0 ? m_columns : m_displayColumn);
}

void CMultiColumnComboBox::SetColumnAlignStyle(std::initializer_list<int> alignments) {
    std::size_t c = 0;
    for (int alignment : alignments)
        if (c < m_alignments.size())
            m_alignments[c++] = alignment;
    // Rows already present are realigned here; later ones take their alignment from m_alignments
    // in AddRow.
    for (int row = 0; row < m_model->rowCount(); ++row)
        for (int column = 0; column < m_columns; ++column)
            if (QStandardItem* item = m_model->item(row, column))
                item->setTextAlignment(alignmentOf(m_alignments[std::size_t(column)]));
    for (int column = 0; column < m_columns; ++column)
        m_model->setHeaderData(column, Qt::Horizontal, int(alignmentOf(m_alignments[std::size_t(column)])),
                               Qt::TextAlignmentRole);
}

void CMultiColumnComboBox::SetColumnTitle(std::initializer_list<QString> titles) {
    int column = 0;
    for (const QString& title : titles)
        if (column < m_columns)
            m_model->setHeaderData(column++, Qt::Horizontal, title);
    m_titled = true;
}

int CMultiColumnComboBox::AddRow(const QStringList& texts) {
    if (m_columns < 2)
        return -1;
    const QString value = texts.value(m_valueColumn);
    int position = m_model->rowCount();
    // The new row goes behind all rows whose item string is equal or smaller, ignoring case: with
    // "a" and "C" present, "A" and "B" would each land at position 1. This relies on the rows
    // being in order already.
    if (m_sorted) {
        position = 0;
        while (position < m_model->rowCount() &&
               ItemString(position).compare(value, Qt::CaseInsensitive) <= 0)
            ++position;
    }
    QList<QStandardItem*> items;
    for (int column = 0; column < m_columns; ++column) {
        // Missing texts become empty cells and surplus ones are dropped, so each row has an item
        // in every column, which ReplaceRow relies on.
        auto* item = new QStandardItem(texts.value(column));
        item->setTextAlignment(alignmentOf(m_alignments[std::size_t(column)]));
        items << item;
    }
    items << new QStandardItem(value);
    m_model->insertRow(position, items);
    return position;
}

int CMultiColumnComboBox::ReplaceRow(int row, const QStringList& texts) {
    if (row < 0 || row >= m_model->rowCount())
        return 0;
    // Only the column texts change; the item string and the row's place in the order stay as
    // AddRow set them.
    for (int column = 0; column < m_columns; ++column)
        m_model->item(row, column)->setText(texts.value(column));
    return 1;
}

void CMultiColumnComboBox::DeleteString(int row) {
    removeItem(row);
}

void CMultiColumnComboBox::ResetContent() {
    m_model->removeRows(0, m_model->rowCount());
}

QString CMultiColumnComboBox::ItemString(int row) const {
    return ColumnText(row, m_columns);
}

QString CMultiColumnComboBox::ColumnText(int row, int column) const {
    const QStandardItem* item = m_model->item(row, column);
    return item ? item->text() : QString();
}

std::optional<QString> CMultiColumnComboBox::GetCurColumnItem(int column) const {
    const int row = currentIndex();
    // An empty result means no current row or no such column, which a caller can tell apart from a
    // cell with empty text.
    if (row < 0 || column < 0 || column >= m_columns)
        return std::nullopt;
    return ColumnText(row, column);
}

// The value must match exactly, while ValueTextOf ignores case because it looks up what a user may
// have typed. In both, the first matching row wins when there are duplicates.
std::optional<QString> CMultiColumnComboBox::DisplayTextOf(const QString& value) const {
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (ColumnText(row, m_valueColumn) == value)
            return ColumnText(row, m_displayColumn);
    return std::nullopt;
}

std::optional<QString> CMultiColumnComboBox::ValueTextOf(const QString& shown) const {
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (ColumnText(row, m_displayColumn).compare(shown, Qt::CaseInsensitive) == 0)
            return ColumnText(row, m_valueColumn);
    return std::nullopt;
}

QString CMultiColumnComboBox::GetWindowText() const {
    if (m_edit)
        return m_edit->GetWindowText();
    return currentIndex() >= 0 ? ItemString(currentIndex()) : QString();
}

// This has an effect only in the editable styles; a drop-down list keeps its current row.
void CMultiColumnComboBox::SetWindowText(const QString& value) {
    if (m_edit)
        m_edit->SetWindowText(value);
}

void CMultiColumnComboBox::showPopup() {
    // The titles are switched on before the popup opens, so that it is laid out with them, and
    // only if SetColumnTitle has been called.
    m_list->header()->setVisible(m_titled);
    QComboBox::showPopup();
}

void CMultiColumnComboBox::hidePopup() {
    QComboBox::hidePopup();
    m_list->header()->hide();
}
