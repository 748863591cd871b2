/*
 * Shows a result as a table whose header counts as row 0, so grid row r is row r - 1 of the model
 * that holds texts and cell states. It adds sorting by header click, column sizing, check box
 * editing and requests for further rows while scrolling. Appended blocks are not laid out one by
 * one: rowsInserted notes what changed, doItemsLayout may put the layout off, and the timer or a
 * scroll that needs the full range carries it out through LayOutNow.
 */
#include "Grid/CGridCtrl.h"

#include "Grid/CInPlaceCheckBox.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridItemDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QScrollBar>
#include <algorithm>

namespace {

// Grid rows start with the header row 0; the model's rows with the first data row.
constexpr int HeaderRow = 0;
// The least time between two layouts of appended rows: a twentieth of a second, and at least this
// many times what the last layout took, which grows with the rows. Each layout repaints the scroll
// bar, which costs the window more than the rows of many blocks; the bar still follows the rows
// as the eye does.
constexpr qint64 AppendLayoutMs = 50;
// A layout of 30 ms puts the next one at least 120 ms after its start, so appending spends about a
// quarter of the time on layouts; up to 12 ms the floor of 50 ms decides.
constexpr qint64 AppendLayoutCostShare = 4;

} // namespace

CGridCtrl::CGridCtrl(QWidget* parent) : QTableView(parent), m_model(new GridRowModel(this)) {
    setModel(m_model);
    setItemDelegate(new GridItemDelegate(m_model, this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Moves are wanted without a pressed button too, because mouseMoveEvent passes them on to the
    // view.
    setMouseTracking(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CGridCtrl::OnHeaderClicked);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CGridCtrl::OnScrollAction);
    // It fires once for each wait; doItemsLayout starts it again when it next puts a layout off.
    m_appendLayout.setSingleShot(true);
    connect(&m_appendLayout, &QTimer::timeout, this, &CGridCtrl::LayOutNow);
    // Any change of the model but rows appended at its end is laid out at once.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CGridCtrl::NoteChange);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &CGridCtrl::NoteChange);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &CGridCtrl::NoteChange);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &CGridCtrl::NoteChange);
}

CGridCtrl::~CGridCtrl() = default;

QModelIndex CGridCtrl::CellIndex(int row, int column) const {
    return m_model->index(row - 1, column);
}

// The row count includes the header: with 3 data rows, rows 0 to 3 are valid.
bool CGridCtrl::IsValid(int row, int column) const {
    return row >= 0 && row < GetRowCount() && column >= 0 && column < GetColumnCount();
}

void CGridCtrl::SetRowCount(int rows) {
    // The count includes the header, so 11 makes 10 data rows, and both 1 and 0 make none.
    m_model->SetRowCount(std::max(0, rows - 1));
}

void CGridCtrl::SetColumnCount(int columns) {
    m_model->SetColumnCount(columns);
}

bool CGridCtrl::SetItemText(int row, int column, const QString& text) {
    if (!IsValid(row, column))
        return false;
    if (row == HeaderRow)
        m_model->SetHeaderText(column, text);
    else
        m_model->SetText(row - 1, column, text);
    return true;
}

QString CGridCtrl::GetItemText(int row, int column) const {
    if (!IsValid(row, column))
        return {};
    return row == HeaderRow ? m_model->HeaderText(column) : m_model->Text(row - 1, column);
}

void CGridCtrl::SetItemFormat(int row, int column, int format) {
    if (!IsValid(row, column))
        return;
    if (row == HeaderRow)
        m_model->HeaderState(column).format = format;
    else
        m_model->CellState(row - 1, column).format = format;
}

int CGridCtrl::GetItemFormat(int row, int column) const {
    const GridCellState* state =
        row == HeaderRow ? m_model->HeaderStateIf(column) : m_model->CellStateIf(row - 1, column);
    // The lookup gives null for a cell without a state, and reading must cope with that; -1 then
    // stands for no format.
    return state ? state->format : -1;
}

void CGridCtrl::SetItemNumericSort(int row, int column, bool on) {
    if (!IsValid(row, column))
        return;
    (row == HeaderRow ? m_model->HeaderState(column) : m_model->CellState(row - 1, column)).numericSort = on;
}

bool CGridCtrl::GetItemNumericSort(int row, int column) const {
    const GridCellState* state =
        row == HeaderRow ? m_model->HeaderStateIf(column) : m_model->CellStateIf(row - 1, column);
    return state && state->numericSort;
}

void CGridCtrl::SetItemImage(int row, int column, int image) {
    if (IsValid(row, column) && row != HeaderRow)
        m_model->CellState(row - 1, column).image = image;
}

// Tells two kinds of nothing apart: no value for the header or a cell outside the grid, -1 for a
// valid cell without a state. MarkSelectedRows stops at the first kind and carries on with the
// second.
std::optional<int> CGridCtrl::GetItemImage(int row, int column) const {
    if (!IsValid(row, column) || row == HeaderRow)
        return std::nullopt;
    const GridCellState* state = m_model->CellStateIf(row - 1, column);
    return state ? state->image : -1;
}

void CGridCtrl::SetItemColors(int row, int column, const QColor& foreground, const QColor& background) {
    if (!IsValid(row, column) || row == HeaderRow)
        return;
    GridCellState& state = m_model->CellState(row - 1, column);
    state.foreground = foreground;
    state.background = background;
}

void CGridCtrl::SetItemModified(int row, int column, bool modified) {
    if (IsValid(row, column) && row != HeaderRow)
        m_model->CellState(row - 1, column).modified = modified;
}

bool CGridCtrl::GetItemModified(int row, int column) const {
    const GridCellState* state = row == HeaderRow ? nullptr : m_model->CellStateIf(row - 1, column);
    return state && state->modified;
}

void CGridCtrl::SetItemReadOnly(int row, int column, bool readOnly) {
    if (IsValid(row, column) && row != HeaderRow)
        m_model->CellState(row - 1, column).readOnly = readOnly;
}

void CGridCtrl::SetItemEditor(int row, int column, int kind, const QStringList& choices) {
    if (!IsValid(row, column) || row == HeaderRow)
        return;
    GridCellState& state = m_model->CellState(row - 1, column);
    state.editorKind = kind;
    state.choices = choices;
}

int CGridCtrl::GetItemEditorKind(int row, int column) const {
    const GridCellState* state = row == HeaderRow ? nullptr : m_model->CellStateIf(row - 1, column);
    return state ? state->editorKind : 0;
}

QStringList CGridCtrl::GetItemChoices(int row, int column) const {
    const GridCellState* state = row == HeaderRow ? nullptr : m_model->CellStateIf(row - 1, column);
    return state ? state->choices : QStringList();
}

void CGridCtrl::SetEditable(bool editable) {
    m_model->SetEditable(editable);
}

void CGridCtrl::SetRowResize(bool on) {
    verticalHeader()->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

int CGridCtrl::GetRowHeight(int row) const {
    if (row == HeaderRow)
        return horizontalHeader()->height();
    return rowHeight(row - 1);
}

void CGridCtrl::SetRowHeight(int row, int height) {
    if (row == HeaderRow)
        horizontalHeader()->setFixedHeight(height);
    else
        setRowHeight(row - 1, height);
}

void CGridCtrl::SetRedraw(bool on) {
    // Calls nest: after two calls with false it takes two with true to paint again. The count is
    // held at 0, so a surplus true does not cancel a later false.
    m_redrawOff += on ? -1 : 1;
    m_redrawOff = std::max(0, m_redrawOff);
    setUpdatesEnabled(m_redrawOff == 0);
}

void CGridCtrl::DeleteAllItems() {
    m_model->Reset(0);
    // Without lengths the next AutoSizeRows starts afresh and measures the headers again. A sort
    // column of -1 makes KeepSortOrder do nothing and the next header click sort ascending.
    m_measuredLength.clear();
    m_sortColumn = -1;
    m_lastTopRow = 1;
}

bool CGridCtrl::DeleteRow(int row) {
    if (row <= HeaderRow || row >= GetRowCount())
        return false;
    m_model->RemoveRow(row - 1);
    return true;
}

int CGridCtrl::InsertRow(const QString& label, int before) {
    // The row goes in before the given grid row: 3 becomes model row 2, and 3 is returned. A value
    // below 1, or one past the last row, appends.
    const int at = before < 1 || before >= GetRowCount() ? m_model->rowCount() : before - 1;
    m_model->InsertRow(at);
    m_model->SetText(at, 0, label);
    return at + 1;
}

void CGridCtrl::AutoSize() {
    // The -1 marks a column whose header has not been measured yet. The widths are dropped as
    // well, because AutoSizeRows only ever widens a column and could not shrink one.
    m_measuredLength.assign(std::size_t(std::max(0, GetColumnCount())), -1);
    for (int column = 0; column < GetColumnCount(); ++column)
        setColumnWidth(column, 0);
    AutoSizeRows(1);
}

// Widens the columns to fit the rows from firstRow on and remembers the longest text length per
// column, so a call for a later block goes on from there. mostBytes may give the greatest byte
// count of each column in the block; a column it does not cover has its rows looked through.
void CGridCtrl::AutoSizeRows(int firstRow, const std::vector<std::size_t>& mostBytes) {
    const QFontMetrics metrics(font());
    const QFontMetrics headerMetrics(horizontalHeader()->font());
    const int rows = m_model->rowCount();
    const int padding = 12;
    m_measuredLength.resize(std::size_t(std::max(0, GetColumnCount())), -1);
    for (int column = 0; column < GetColumnCount(); ++column) {
        int& longest = m_measuredLength[std::size_t(column)];
        int width = columnWidth(column);
        if (longest < 0) {
            width = std::max(width, headerMetrics.horizontalAdvance(m_model->HeaderText(column)) + padding);
            longest = 0;
        }
        // Only a text longer than every one measured before can widen the column; the others
        // are not measured, so a block of rows costs little whatever the result's length. A text
        // has no more characters than bytes.
        const bool noneLonger =
            std::size_t(column) < mostBytes.size() && mostBytes[std::size_t(column)] <= std::size_t(longest);
        // With a longest text of 20 and at most 18 bytes in the block, no row is looked at. With
        // 25 bytes every row is asked for its length, but only a text that beats the longest so
        // far is measured.
        for (int row = std::max(0, firstRow - 1); !noneLonger && row < rows; ++row) {
            if (!m_model->TextLongerThan(row, column, longest))
                continue;
            longest = int(m_model->TextSize(row, column));
            width = std::max(width, metrics.horizontalAdvance(m_model->Text(row, column)) + padding);
        }
        if (width > columnWidth(column))
            setColumnWidth(column, width);
    }
}

QList<QPoint> CGridCtrl::GetSelectedCells() const {
    QList<QPoint> cells;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        cells.append(QPoint(index.column(), index.row() + 1));
    // The selection model promises no order, so the cells are put in reading order: by row, then
    // by column.
    std::sort(cells.begin(), cells.end(), [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return cells;
}

int CGridCtrl::GetSelectedCount() const {
    return int(selectionModel()->selectedIndexes().size());
}

int CGridCtrl::GetTopRow() const {
    // No row at the upper edge, as in an empty grid, gives -1 and is answered with 1, the first
    // data row.
    const int row = rowAt(0);
    return row < 0 ? 1 : row + 1;
}

// Switches the image between 0 and 1 in each row that has a selected cell in the column after
// selectedColumn; row limits this to one grid row, and -1 takes them all.
void CGridCtrl::MarkSelectedRows(int imageColumn, int selectedColumn, int row) {
    QList<int> rows;
    for (const QPoint& cell : GetSelectedCells()) {
        if (cell.x() == selectedColumn + 1 && (row == -1 || cell.y() == row) && !rows.contains(cell.y()))
            rows.append(cell.y());
    }
    int toggled = 0;
    for (int target : rows) {
        const std::optional<int> image = GetItemImage(target, imageColumn);
        if (!image)
            return;
        // An image of -1, a cell without a state, becomes 0 here; only 0 becomes 1.
        SetItemImage(target, imageColumn, *image == 0 ? 1 : 0);
        ++toggled;
    }
    if (row == -1 && toggled > 0)
        viewport()->update();
}

void CGridCtrl::RenumRowCount(int column) {
    for (int row = 1; row < GetRowCount(); ++row) {
        if (!SetItemText(row, column, QString::asprintf("%i", row)))
            return;
    }
}

void CGridCtrl::GoHome() {
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
    keyPressEvent(&home);
}

// Goes through the key handler, so that the remaining rows are asked for before the jump, as with
// the key itself.
void CGridCtrl::GoEnd() {
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    keyPressEvent(&end);
}

void CGridCtrl::KeepSortOrder() {
    if (m_sortColumn < 0 || m_sortColumn >= GetColumnCount())
        return;
    // A stable sort: the rows sorted before keep their order among themselves.
    m_model->SortRows(m_sortColumn, m_sortAscending);
}

void CGridCtrl::SortIntItems(int column, int ascending) {
    SortIntItems(column, ascending, 1, -1);
}

// Sorts the grid rows low to high, both included, by number. A high of -1 means the last row: with
// 10 data rows it becomes 10, and the model sorts its rows 0 to 9.
void CGridCtrl::SortIntItems(int column, int ascending, int low, int high) {
    if (column < 0 || column >= GetColumnCount())
        return;
    if (high == -1)
        high = GetRowCount() - 1;
    if (low >= high)
        return;
    clearSelection();
    setCurrentIndex(QModelIndex());
    const bool wasNumeric = GetItemNumericSort(HeaderRow, column);
    // Raised for this sort only and put back afterwards, because OnHeaderClicked reads the same
    // flag to choose how the column is sorted.
    m_model->HeaderState(column).numericSort = true;
    m_model->SortRows(column, ascending != 0, low - 1, high - 1);
    m_model->HeaderState(column).numericSort = wasNumeric;
}

// Pads the text on the left to 40 characters, so that comparing as text puts whole numbers in
// order: 9 comes before 10, which it would not without the blanks. A longer text is left uncut.
QString CGridCtrl::GetItemInt(int row, int column) const {
    if (!IsValid(row, column))
        return {};
    return GetItemText(row, column).rightJustified(40, u' ');
}

void CGridCtrl::MoveColumn() {
    if (!m_dragAndDrop)
        return;
    const int headerHeight = horizontalHeader()->height();
    const QPoint inHeader = horizontalHeader()->mapFromGlobal(QCursor::pos());
    if (inHeader.y() >= 0 && inHeader.y() < headerHeight && inHeader.x() >= 1 && inHeader.x() < width()) {
        const int section = horizontalHeader()->logicalIndexAt(inHeader.x());
        // The right edge of the section under the pointer: one that starts at 100 and is 80 wide
        // ends at 180, so 177 to 179 show the cross. From 180 on the next section is found and its
        // own edge counts.
        const int edge = section < 0 ? -1
                                     : horizontalHeader()->sectionViewportPosition(section) +
                                           horizontalHeader()->sectionSize(section);
        viewport()->setCursor(section >= 0 && std::abs(inHeader.x() - edge) <= 3 ? Qt::CrossCursor
                                                                                 : Qt::ArrowCursor);
    } else {
        viewport()->setCursor(Qt::ForbiddenCursor);
    }
}

QWidget* CGridCtrl::CreateInPlaceCheckBoxControl(const QRect& rect, int, int, int row, int column,
                                                 const QString& text, int firstChar) {
    return new CInPlaceCheckBox(this, rect, row, column, text, firstChar);
}

void CGridCtrl::OnEndEditCell(int, int, const QString&) {}

// Shows the new text to OnEndEditCell before the model gets it. If m_hardEscape is set by then,
// the text is dropped and the flag cleared for the next edit; cellEdited is sent only for a text
// that was passed on.
void CGridCtrl::commitData(QWidget* editor) {
    const QModelIndex index = currentIndex();
    // Qt marks the property that holds an editor's value as its user property, so this reads the
    // value whatever widget the delegate made.
    const QByteArray property = editor->metaObject()->userProperty().name();
    OnEndEditCell(index.row() + 1, index.column(), editor->property(property.constData()).toString());
    if (m_hardEscape) {
        m_hardEscape = 0;
        return;
    }
    QTableView::commitData(editor);
    emit cellEdited(index.row() + 1, index.column());
}

// The counterpart of commitData for the check box, which is not made by the delegate: same order,
// same refusal by m_hardEscape, but the text is stored through SetItemText.
void CGridCtrl::EndCheckBoxEdit(int row, int column, const QString& text, int) {
    OnEndEditCell(row, column, text);
    if (m_hardEscape) {
        m_hardEscape = 0;
        return;
    }
    SetItemText(row, column, text);
    emit cellEdited(row, column);
}

// Opens a check box instead of the delegate's editor for a cell of editor kind 3, provided the
// cell may be edited and the trigger is one the grid accepts. All other cells take the usual way.
bool CGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (index.isValid() && GetItemEditorKind(index.row() + 1, index.column()) == 3 &&
        (m_model->flags(index) & Qt::ItemIsEditable) && trigger != NoEditTriggers &&
        (editTriggers() & trigger || trigger == AllEditTriggers)) {
        int firstChar = 0;
        if (event && event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // The box learns how it was opened: a typed blank gives 32, a key without text 1, and
            // anything but a key press leaves 0.
            firstChar = typed.isEmpty() ? 1 : typed[0].unicode();
        }
        CreateInPlaceCheckBoxControl(visualRect(index), 0, 0, index.row() + 1, index.column(),
                                     m_model->Text(index.row(), index.column()), firstChar);
        return true;
    }
    return QTableView::edit(index, trigger, event);
}

void CGridCtrl::rowsInserted(const QModelIndex& parent, int start, int end) {
    QTableView::rowsInserted(parent, start, end);
    // The model already counts the new rows here, so a block at the end finishes on the last row.
    const bool atEnd = !parent.isValid() && end == m_model->rowCount() - 1;
    if (!atEnd) {
        m_pending = Pending::Other;
    } else if (m_pending == Pending::Nothing) {
        // Only the first block since the last layout sets the start: blocks from 100 and from 200
        // leave 100. Once another change is pending, an appended block does not weaken it, and the
        // full layout stays due.
        m_pending = Pending::Appended;
        m_firstAppended = start;
    }
}

void CGridCtrl::reset() {
    // Noted before the base class runs, so that a layout it asks for is not put off.
    m_pending = Pending::Other;
    QTableView::reset();
}

void CGridCtrl::doItemsLayout() {
    if (m_takingQueuedLayout)
        return;
    // The header's row positions are summed up again after every insertion, at the cost of one
    // step per row; laying out each block of a million rows would make appending quadratic.
    const qint64 interval = std::max(AppendLayoutMs, AppendLayoutCostShare * m_layoutCostMs);
    // After a layout of 40 ms the interval is 160 ms; a call 60 ms after that layout began starts
    // the timer for the remaining 100, and calls until then leave it running. Before the first
    // layout the clock is not valid and nothing is put off.
    if (m_pending == Pending::Appended && m_sinceLayout.isValid() && m_sinceLayout.elapsed() < interval) {
        if (!m_appendLayout.isActive())
            m_appendLayout.start(int(interval - m_sinceLayout.elapsed()));
        return;
    }
    LayOutNow();
}

int CGridCtrl::LastRowThatCanShow() const {
    // Found without the rows' positions, which the header sums up again after an insertion: the
    // top row by the scroll bar and as many rows below it as the lowest rows would make.
    const int top = verticalScrollMode() == ScrollPerItem ? verticalScrollBar()->value() : rowAt(0);
    // Errs on the high side, since rows at the minimum height are the most that fit: top row 100,
    // a height of 600 and a minimum of 20 give 131. Too high a guess only costs a full layout,
    // while too low a one would leave visible rows unpainted.
    return std::max(0, top) + viewport()->height() / std::max(1, verticalHeader()->minimumSectionSize()) + 1;
}

void CGridCtrl::LayOutNow() {
    m_appendLayout.stop();
    const bool appendedOnly = m_pending == Pending::Appended;
    // Cleared before the work, so that a change noted during the layout counts for the next one.
    m_pending = Pending::Nothing;
    m_sinceLayout.start();
    if (appendedOnly && m_firstAppended > LastRowThatCanShow()) {
        // Rows appended below the shown ones change the scroll range, not what is shown:
        // repainting the rows for every block of a long result would cost more than the rows.
        // The layout the view queued for them is done by this one.
        m_takingQueuedLayout = true;
        // While the flag is set doItemsLayout returns at once, so the queued layout is used up
        // without the full pass.
        executeDelayedItemsLayout();
        m_takingQueuedLayout = false;
        updateGeometries();
    } else {
        QTableView::doItemsLayout();
    }
    m_layoutCostMs = m_sinceLayout.elapsed();
}

void CGridCtrl::LayOutPutOff() {
    // A running timer is the sign that a layout is still owed.
    if (m_appendLayout.isActive())
        LayOutNow();
}

void CGridCtrl::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Scrolling goes by the scroll range, which must include every row appended so far.
    LayOutPutOff();
    QTableView::scrollTo(index, hint);
}

void CGridCtrl::OnHeaderClicked(int column) {
    // A second click on the same column turns the order round; another column starts ascending.
    // KeepSortOrder later repeats what is stored here.
    const bool ascending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    m_sortAscending = ascending;
    if (GetItemNumericSort(HeaderRow, column))
        SortIntItems(column, ascending ? 1 : 0);
    else
        m_model->SortRows(column, ascending);
    emit columnSorted(column, ascending);
}

void CGridCtrl::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out, so End on the number pad counts as well. Shift+End alone is
    // left to the base class.
    if (event->key() == Qt::Key_End && (event->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
        // Every remaining row is asked for first, so the scroll to the bottom asks for no block.
        AskForRows(0, true);
        // The scroll to the bottom goes by the scroll range, which lacks the rows whose layout is
        // still put off.
        LayOutPutOff();
        scrollToBottom();
        if (m_model->rowCount() > 0)
            setCurrentIndex(m_model->index(m_model->rowCount() - 1, std::max(0, currentIndex().column())));
        return;
    }
    if (event->key() == Qt::Key_Home) {
        scrollToTop();
        if (m_model->rowCount() > 0)
            setCurrentIndex(m_model->index(0, std::max(0, currentIndex().column())));
        return;
    }
    QTableView::keyPressEvent(event);
}

void CGridCtrl::OnScrollAction(int action) {
    if (action == QAbstractSlider::SliderToMaximum)
        AskForRows(0, true);
}

void CGridCtrl::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    const int top = GetTopRow();
    // A sideways scroll leaves the top row as it was and asks for nothing. The new top is stored
    // before asking, so a scroll to the same row during the request does not ask again.
    if (top != m_lastTopRow) {
        m_lastTopRow = top;
        AskForRows(top, false);
    }
}

void CGridCtrl::AskForRows(int topRow, bool toEnd) {
    // Without dynamic scrolling or a view to ask, the grid stays with the rows it has.
    if (!m_dynamicScroll || !m_view)
        return;
    m_view->GetNextData(topRow, GetRowCount(), toEnd ? 1 : 0);
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    if (m_dragAndDrop && (event->buttons() & Qt::LeftButton)) {
        m_columnMoving = 1;
        MoveColumn();
    }
    if (m_view)
        m_view->MoveMouse(int(event->buttons()), event->position().toPoint());
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event) {
    m_columnMoving = 0;
    QTableView::mouseReleaseEvent(event);
}

void CGridCtrl::leaveEvent(QEvent* event) {
    QTableView::leaveEvent(event);
    if (m_view)
        m_view->LeaveMouse();
}
