#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"

#include "Dialogs/Controls/CachedScrollBar.h"
#include "Dialogs/Controls/GridLineDelegate.h"
#include "Dialogs/Controls/ReportCtrl/ReportHeader.h"
#include "Dialogs/Controls/ReportCtrl/ReportLayout.h"
#include "platform/RegistryText.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Marks the selected rows while a sort moves them; no caller's state uses the bit.
constexpr int SelectedMark = 0x40000000;

const QString SettingsKey = QStringLiteral("Software\\Korvane\\Settings");
const QString LayoutValue = QStringLiteral("ReportCtrl");

GridLineDelegate* delegateOf(const CReportCtrl* control) {
    return static_cast<GridLineDelegate*>(control->itemDelegate());
}

// Writes the fields the item's mask names into the row and its cell.
void applyItem(const ReportItem& item, ReportRow& row, ReportCell& cell) {
    if (item.mask & ReportItem::Text)
        cell.text = item.text;
    if (item.mask & ReportItem::Image)
        cell.image = item.image;
    if (item.mask & ReportItem::Background)
        cell.background = item.background;
    if (item.mask & ReportItem::TextColor)
        cell.textColor = item.textColor;
    if (item.mask & ReportItem::Data)
        row.data = item.data;
    if (item.mask & ReportItem::State)
        row.state = item.state;
}

} // namespace

CReportCtrl::CReportCtrl(QWidget* parent) : QTreeView(parent), m_model(new ReportModel(this)) {
    setHeader(new ReportHeader(this));
    setModel(m_model);
    setItemDelegate(new GridLineDelegate(this));
    setVerticalScrollBar(new CachedScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new CachedScrollBar(Qt::Horizontal, this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(true);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->viewport()->installEventFilter(this);
    connect(header(), &QHeaderView::sectionClicked, this, &CReportCtrl::OnHeaderClicked);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit ItemDoubleClicked(index.row()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit SelectionChanged(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A reset makes a new selection model state; hidden columns stay hidden in the header.
        emit SelectionChanged();
    });
    if (!parent)
        hide();
}

CReportCtrl::~CReportCtrl() = default;

bool CReportCtrl::Create(QWidget* parent, const QRect& rect, int) {
    setParent(parent);
    setGeometry(rect);
    setFocusPolicy(Qt::StrongFocus);
    show();
    m_created = true;
    return true;
}

void CReportCtrl::ModifyStyle(int remove, int add) {
    const int before = m_style;
    m_style = (m_style & ~remove) | add;
    if ((before ^ m_style) & OwnerData)
        m_model->SetOwnerData((m_style & OwnerData) != 0, [this](int row, int column) {
            ReportItem item;
            item.mask = ReportItem::Text | ReportItem::Image;
            item.item = row;
            item.subItem = column;
            if (m_callback)
                m_callback(item);
            ReportCell cell;
            cell.text = item.text;
            cell.image = item.image;
            return cell;
        });
    ApplyStyle();
}

void CReportCtrl::ApplyStyle() {
    delegateOf(this)->SetGrid((m_style & HorizontalGrid) != 0, (m_style & VerticalGrid) != 0);
    setSelectionMode((m_style & SingleSelection) ? QAbstractItemView::SingleSelection
                                                 : QAbstractItemView::ExtendedSelection);
    QPalette colours = palette();
    if (m_style & ShowSelectionAlways) {
        colours.setColor(QPalette::Inactive, QPalette::Highlight,
                         colours.color(QPalette::Active, QPalette::Highlight));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         colours.color(QPalette::Active, QPalette::HighlightedText));
    } else {
        colours.setColor(QPalette::Inactive, QPalette::Highlight,
                         colours.color(QPalette::Inactive, QPalette::Window));
    }
    setPalette(colours);
    viewport()->update();
}

void CReportCtrl::ModifyProperty(int property, int value) {
    // The header shows no tips of its own, so switching them off leaves nothing to do.
    if (property == HeaderDragCursor)
        m_dragCursor = value;
}

void CReportCtrl::SetImageList(const QList<QIcon>& images) {
    m_model->SetImages(images);
    viewport()->update();
}

void CReportCtrl::InsertColor(int index, const QColor& color) {
    m_model->InsertColor(index, color);
}

void CReportCtrl::SetColor(int index, const QColor& color) {
    m_model->SetColor(index, color);
    viewport()->update();
}

void CReportCtrl::DefineSubItem(int subItem, const QString& title, int width, int format) {
    const int before = m_model->ColumnTotal();
    m_model->SetColumn(subItem, {title, width, format});
    // A column shows only once it is activated.
    for (int c = before; c < m_model->ColumnTotal(); ++c)
        header()->setSectionHidden(c, true);
    header()->resizeSection(subItem, width);
}

bool CReportCtrl::ActivateSubItem(int subItem, int position) {
    if (!m_model->Column(subItem))
        return false;
    QHeaderView* bar = header();
    bar->setSectionHidden(subItem, false);
    // The position counts the other active columns in their display order.
    QList<int> active;
    for (int visual = 0; visual < bar->count(); ++visual) {
        const int logical = bar->logicalIndex(visual);
        if (logical != subItem && !bar->isSectionHidden(logical))
            active << logical;
    }
    const int from = bar->visualIndex(subItem);
    int to =
        position >= 0 && position < active.size() ? bar->visualIndex(active.at(position)) : bar->count() - 1;
    if (from < to && position < active.size())
        --to;
    bar->moveSection(from, to);
    return true;
}

void CReportCtrl::SetSubItemWidth(int subItem, int width) {
    if (m_model->Column(subItem))
        header()->resizeSection(subItem, width);
}

int CReportCtrl::GetActiveSubItemCount() const {
    int count = 0;
    for (int c = 0; c < header()->count(); ++c)
        count += header()->isSectionHidden(c) ? 0 : 1;
    return count;
}

bool CReportCtrl::GetProfile() {
    QString text;
    if (!RegistryText::read(HKEY_CURRENT_USER, SettingsKey, LayoutValue, text))
        return false;
    return RestoreLayout(text);
}

bool CReportCtrl::RestoreLayout(const QString& text) {
    const auto layout = ReportLayout::Parse(text, m_model->ColumnTotal());
    if (!layout)
        return false;
    for (int c = 0; c < m_model->ColumnTotal(); ++c)
        header()->setSectionHidden(c, true);
    for (std::size_t i = 0; i < layout->size(); ++i) {
        ActivateSubItem((*layout)[i].column, int(i));
        header()->resizeSection((*layout)[i].column, (*layout)[i].width);
    }
    return true;
}

int CReportCtrl::InsertItem(const ReportItem& item) {
    ReportRow row;
    row.cells.resize(std::size_t(m_model->ColumnTotal()));
    // A column that does not exist gets no text; the row's data and state count all the same.
    ReportCell outside;
    applyItem(item, row,
              std::size_t(item.subItem) < row.cells.size() ? row.cells[std::size_t(item.subItem)] : outside);
    const int at = m_model->InsertRow(item.item, std::move(row));
    return at < 0 ? NoItem : at;
}

int CReportCtrl::InsertRows(int item, std::vector<ReportRow> rows) {
    const int at = m_model->InsertRows(item, std::move(rows));
    return at < 0 ? NoItem : at;
}

bool CReportCtrl::SetItem(const ReportItem& item) {
    ReportRow* row = m_model->Row(item.item);
    ReportCell* cell = m_model->Cell(item.item, item.subItem);
    if (!row || !cell)
        return false;
    applyItem(item, *row, *cell);
    m_model->CellsChanged(item.item, item.item);
    return true;
}

bool CReportCtrl::GetItem(ReportItem& item) const {
    if (m_model->IsOwnerData())
        return false;
    const ReportRow* row = m_model->Row(item.item);
    if (!row || !m_model->Column(item.subItem))
        return false;
    const ReportCell cell =
        std::size_t(item.subItem) < row->cells.size() ? row->cells[std::size_t(item.subItem)] : ReportCell();
    item.text = cell.text;
    item.image = cell.image;
    item.background = cell.background;
    item.textColor = cell.textColor;
    item.data = row->data;
    item.state = row->state;
    return true;
}

void CReportCtrl::SetItemHeight(int height) {
    delegateOf(this)->SetItemHeight(height);
    m_itemHeight = height;
    scheduleDelayedItemsLayout();
}

int CReportCtrl::GetItemCount() const {
    return m_model->rowCount();
}

bool CReportCtrl::DeleteItem(int item) {
    return m_model->RemoveRow(item);
}

void CReportCtrl::DeleteAllItems() {
    m_model->Clear();
}

void CReportCtrl::FreeEmptiedRowsOnceShown() {
    if (!m_model->HoldsEmptiedRows() || m_model->rowCount() == 0 || m_freeingQueued)
        return;
    m_freeingQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_freeingQueued = false;
            // Emptied again meanwhile: those rows wait for the list's next rows to be shown.
            if (m_model->rowCount() > 0)
                m_model->FreeEmptiedRows();
        },
        Qt::QueuedConnection);
}

void CReportCtrl::RedrawItems(int first, int last) {
    m_model->CellsChanged(first, last);
    viewport()->update();
}

void CReportCtrl::SetRedraw(bool on) {
    if (!on) {
        if (m_redrawOff++ == 0) {
            m_model->BeginBulk();
            setUpdatesEnabled(false);
        }
    } else if (m_redrawOff > 0 && --m_redrawOff == 0) {
        m_model->EndBulk();
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

int CReportCtrl::GetFirstSelectedItem() const {
    return GetNextSelectedItem(-1);
}

int CReportCtrl::GetNextSelectedItem(int item) const {
    int next = NoItem;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (index.row() > item && (next == NoItem || index.row() < next))
            next = index.row();
    return next;
}

int CReportCtrl::CurrentFocus(int* subItem) const {
    const QModelIndex current = currentIndex();
    if (subItem)
        *subItem = current.isValid() ? current.column() : -1;
    return current.isValid() ? current.row() : NoItem;
}

void CReportCtrl::SetItemCount(int count) {
    m_model->SetItemCount(count);
}

void CReportCtrl::SetItemCallback(std::function<void(ReportItem&)> callback) {
    m_callback = std::move(callback);
}

void CReportCtrl::OnHeaderClicked(int section) {
    const Qt::SortOrder order = section == m_sortColumn && m_sortOrder == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    Sort(section, order);
}

void CReportCtrl::SortAgain() {
    if (m_sortColumn >= 0) {
        Sort(m_sortColumn, m_sortOrder);
    }
}

void CReportCtrl::Sort(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, order);
    // The selected rows are marked, so that they are selected again wherever the sort puts them.
    const QModelIndexList selected = selectionModel()->selectedRows();
    for (const QModelIndex& index : selected)
        if (ReportRow* row = m_model->Row(index.row()))
            row->state |= SelectedMark;
    // Child rows go and come back below their rows: the whole step is one change of the list.
    m_model->BeginBulk();
    m_model->RemoveRowsWithState(ChildState);
    m_model->SortRows(column, order);
    ReopenRows();
    m_model->EndBulk();
    if (!selected.isEmpty()) {
        QItemSelection again;
        for (int position = 0; position < m_model->rowCount(); ++position) {
            ReportRow* row = m_model->Row(position);
            if (row && (row->state & SelectedMark)) {
                row->state &= ~SelectedMark;
                again.select(m_model->index(position, 0),
                             m_model->index(position, m_model->columnCount() - 1));
            }
        }
        selectionModel()->select(again, QItemSelectionModel::ClearAndSelect);
    }
    viewport()->update();
}

void CReportCtrl::ReopenRows() {
    if (!m_host)
        return;
    for (int position = 0; position < m_model->rowCount();) {
        const ReportRow* row = m_model->Row(position);
        const bool opened = row && !row->cells.empty() && row->cells.front().image == OpenedImage;
        const int inserted = opened ? m_host->OpenRow(GetItemRow(position)) : -1;
        position += 1 + std::max(inserted, 0);
    }
}

void CReportCtrl::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    FreeEmptiedRowsOnceShown();
    QPainter painter(viewport());
    if (m_model->rowCount() == 0 && !m_emptyText.isEmpty()) {
        painter.drawText(viewport()->rect().adjusted(0, 8, 0, 0),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
        return;
    }
    if (!(m_style & GridToBottom) || !(m_style & HorizontalGrid))
        return;
    // The horizontal lines go on below the last row to the bottom of the window.
    const int height = m_itemHeight > 0 ? m_itemHeight : sizeHintForRow(0);
    if (height <= 0)
        return;
    const QRect last =
        m_model->rowCount() > 0 ? visualRect(m_model->index(m_model->rowCount() - 1, 0)) : QRect();
    painter.setPen(palette().color(QPalette::Mid));
    for (int y = (last.isValid() ? last.bottom() : -1) + height; y < viewport()->height(); y += height)
        painter.drawLine(0, y, viewport()->width(), y);
}

bool CReportCtrl::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(event);
    // Only a cell whose text does not fit shows it in a tip.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool cut = index.isValid() && (m_style & CellTips) &&
                     fontMetrics().horizontalAdvance(text) + 8 > visualRect(index).width();
    if (cut)
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

bool CReportCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != header()->viewport() || !(m_style & RemovableColumns))
        return QTreeView::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressedSection = header()->logicalIndexAt(mouse->position().toPoint());
        break;
    case QEvent::MouseMove:
        if (m_pressedSection >= 0 && m_dragCursor != 0) {
            const bool outside =
                !header()->viewport()->rect().adjusted(0, -8, 0, 8).contains(mouse->position().toPoint());
            header()->viewport()->setCursor(outside ? Qt::DragMoveCursor : Qt::ArrowCursor);
        }
        break;
    case QEvent::MouseButtonRelease: {
        const int section = m_pressedSection;
        m_pressedSection = -1;
        header()->viewport()->unsetCursor();
        // A column dragged off the header goes out of the list (the last one stays).
        if (section >= 0 && GetActiveSubItemCount() > 1 &&
            !header()->viewport()->rect().adjusted(0, -8, 0, 8).contains(mouse->position().toPoint()))
            header()->setSectionHidden(section, true);
        break;
    }
    default:
        break;
    }
    return QTreeView::eventFilter(watched, event);
}

void CReportCtrl::contextMenuEvent(QContextMenuEvent* event) {
    emit ItemContextMenu(event->globalPos());
}
