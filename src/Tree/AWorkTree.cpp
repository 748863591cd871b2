#include "Tree/AWorkTree.h"

#include "Tree/ATreeElement.h"
#include "Tree/AWorkTreeLabelDelegate.h"
#include "Tree/AWorkTreeScrollBar.h"
#include "Tree/CWorkBar.h"
#include "Tree/NodePictureItem.h"
#include "platform/ToolStates.h"
#include "platform/gui/NodeImages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

constexpr int ImageSize = 20;

QPixmap NodePixmap(int imageIndex) {
    return NodeImages::table.icon(imageIndex).pixmap(ImageSize, ImageSize);
}

// The item is in the list the user sees: neither it nor an ancestor is hidden, every ancestor
// expanded.
bool IsShown(const QTreeWidgetItem* item) {
    if (item->isHidden()) {
        return false;
    }
    for (const QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent()) {
        if (parent->isHidden() || !parent->isExpanded()) {
            return false;
        }
    }
    return true;
}

} // namespace

AWorkTree::AWorkTree(CWorkBar* workBar) : QTreeWidget(workBar), m_workBar(workBar) {
    setObjectName(QStringLiteral("AWorkTree"));
    setColumnCount(1);
    setHeaderHidden(true);
    setIconSize(QSize(ImageSize, ImageSize));
    // Every row is as high as the first while no item has a font of another height: finding an
    // item's place then takes no measuring of the rows above it, which in a folder of thousands
    // of nodes is what a jump to its end would wait for.
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setMouseTracking(true);
    setFrameShadow(QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBar(new AWorkTreeScrollBar(this));
    // A scroll bar set in place of the view's own loses the view's connections to it.
    connect(verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(verticalScrollbarValueChanged(int)),
            Qt::UniqueConnection);
    connect(verticalScrollBar(), SIGNAL(actionTriggered(int)), this, SLOT(verticalScrollbarAction(int)),
            Qt::UniqueConnection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(new AWorkTreeLabelDelegate(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnCurrentItemChanged(current); });
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { OnItemExpandedOrCollapsed(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { OnItemExpandedOrCollapsed(item, false); });
    InitDragAndDrop();
    m_arrivingRowsTimer.setSingleShot(true);
    m_arrivingRowsTimer.setInterval(int(ArrivingRowsLayout::IntervalMs));
    connect(&m_arrivingRowsTimer, &QTimer::timeout, this, [this] {
        if (m_arrivingRows.Waiting()) {
            scheduleDelayedItemsLayout();
        }
    });
}

void AWorkTree::HoldArrivingRows(QTreeWidgetItem* item) {
    m_arrivingRows.Hold(indexFromItem(item), item);
}

void AWorkTree::ReleaseArrivingRows(const QTreeWidgetItem* item) {
    if (m_arrivingRows.Release(item)) {
        scheduleDelayedItemsLayout();
    }
}

void AWorkTree::doItemsLayout() {
    m_arrivingRows.LaidOut();
    QTreeWidget::doItemsLayout();
}

void AWorkTree::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (!m_arrivingRows.Defers(parent, start, end)) {
        QTreeWidget::rowsInserted(parent, start, end);
        return;
    }
    if (!m_arrivingRowsTimer.isActive()) {
        m_arrivingRowsTimer.start();
    }
}

void AWorkTree::SetItemsExpanded(const QList<std::pair<QTreeWidgetItem*, bool>>& items) {
    // With the layout pending, each item only joins or leaves the expanded set; one layout follows.
    scheduleDelayedItemsLayout();
    for (const auto& [item, expanded] : items) {
        item->setExpanded(expanded);
    }
}

void AWorkTree::CloseAllBelowTopLevel() {
    const QSignalBlocker quiet(this);
    QList<QTreeWidgetItem*> open;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        if (topLevelItem(index)->isExpanded()) {
            open.append(topLevelItem(index));
        }
    }
    collapseAll();
    for (QTreeWidgetItem* item : open) {
        item->setExpanded(true);
    }
}

void AWorkTree::SelectElementItem(QTreeWidgetItem* item) {
    if (item == nullptr || currentItem() == item) {
        return;
    }
    setCurrentItem(item);
    // A shown tree opens the collapsed ancestors of its new current item, and opening one
    // selects that ancestor: once they are open, the item is selected for good.
    if (currentItem() != item) {
        setCurrentItem(item);
    }
}

void AWorkTree::ForgetAttributes(QTreeWidgetItem* item) {
    if (m_attributes.isEmpty()) {
        return;
    }
    m_attributes.remove(item);
    for (int child = 0; child < item->childCount(); ++child) {
        ForgetAttributes(item->child(child));
    }
}

void AWorkTree::DeleteElementItem(QTreeWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    ForgetAttributes(item);
    delete item;
}

void AWorkTree::DeleteRowOfClosedItem(QTreeWidgetItem* item) {
    QTreeWidgetItem* parent = item != nullptr ? item->parent() : nullptr;
    if (parent == nullptr || parent->isExpanded() || item->treeWidget() != this || item->childCount() != 0 ||
        item->isSelected() || currentItem() == item) {
        DeleteElementItem(item);
        return;
    }
    ForgetAttributes(item);
    {
        // The model keeps its persistent indexes right; the view, not told, keeps its rows.
        const QSignalBlocker quiet(model());
        delete item;
    }
    // The parent's row learns that it has no child any more and is painted again, its button
    // too.
    const QModelIndex index = indexFromItem(parent);
    dataChanged(index, index);
    const QRect row = visualRect(index);
    viewport()->update(QRect(0, row.top(), viewport()->width(), row.height()));
}

void AWorkTree::ForgetDetachedItems(const QList<QTreeWidgetItem*>& items) {
    for (QTreeWidgetItem* item : items) {
        ForgetAttributes(item);
    }
}

QTreeWidgetItem* AWorkTree::GetItemFromPoint(int x, int y) const {
    if (!viewport()->rect().contains(x, y)) {
        return nullptr;
    }
    return itemAt(x, y);
}

void AWorkTree::EditLabel(QTreeWidgetItem* item) {
    if (item != nullptr) {
        editItem(item, 0);
    }
}

void AWorkTree::SetItemImage(QTreeWidgetItem* item, int imageIndex, bool cloneOverlay) {
    if (NodePictureItem* nodeItem = NodePictureItem::Of(item); nodeItem != nullptr && !cloneOverlay) {
        nodeItem->ShowImage(imageIndex);
        return;
    }
    if (!cloneOverlay) {
        item->setIcon(0, NodeImages::table.icon(imageIndex));
        return;
    }
    QPixmap picture = NodePixmap(imageIndex);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, NodePixmap(NodeImages::kCloneOverlay));
    painter.end();
    item->setIcon(0, QIcon(picture));
}

void AWorkTree::SetItemFont(QTreeWidgetItem* item, const QFont& font) {
    ItemAttributes& attributes = m_attributes[item];
    attributes.font = font;
    attributes.hasFont = true;
    ApplyItemFont(item, font);
}

void AWorkTree::SetItemColor(QTreeWidgetItem* item, const QColor& color) {
    m_attributes[item].color = color;
    item->setForeground(0, color.isValid() ? QBrush(color) : QBrush());
}

bool AWorkTree::GetItemFont(QTreeWidgetItem* item, QFont& font) const {
    const auto found = m_attributes.constFind(item);
    if (found == m_attributes.constEnd() || !found->hasFont) {
        return false;
    }
    font = found->font;
    return true;
}

QColor AWorkTree::GetItemColor(QTreeWidgetItem* item) const {
    const auto found = m_attributes.constFind(item);
    return found != m_attributes.constEnd() ? found->color : QColor();
}

void AWorkTree::SetItemBold(QTreeWidgetItem* item, bool bold) {
    QFont font = item->font(0);
    font.setBold(bold);
    ApplyItemFont(item, font);
    if (auto found = m_attributes.find(item); found != m_attributes.end() && found->hasFont) {
        found->font.setBold(bold);
    }
}

void AWorkTree::ApplyItemFont(QTreeWidgetItem* item, const QFont& font) {
    if (uniformRowHeights() && QFontMetrics(font).height() != fontMetrics().height()) {
        setUniformRowHeights(false);
    }
    item->setFont(0, font);
}

bool AWorkTree::GetItemBold(QTreeWidgetItem* item) const {
    return item->font(0).bold();
}

QTreeWidgetItem* AWorkTree::GetFirstSelectedItem() const {
    for (QTreeWidgetItem* item = topLevelItem(0); item != nullptr; item = itemBelow(item)) {
        if (item->isSelected()) {
            return item;
        }
    }
    return nullptr;
}

QTreeWidgetItem* AWorkTree::GetNextSelectedItem(QTreeWidgetItem* item) const {
    for (QTreeWidgetItem* next = itemBelow(item); next != nullptr; next = itemBelow(next)) {
        if (next->isSelected()) {
            return next;
        }
    }
    return nullptr;
}

bool AWorkTree::HasMultipleSelection() const {
    QTreeWidgetItem* first = GetFirstSelectedItem();
    return first != nullptr && GetNextSelectedItem(first) != nullptr;
}

void AWorkTree::ClearSelection() {
    // Only the selected items are visited: a click in a folder of thousands of nodes would else
    // touch each of them.
    for (QTreeWidgetItem* item : selectedItems()) {
        if (IsShown(item)) {
            item->setSelected(false);
        }
    }
}

void AWorkTree::OnRightClick() {
    if (m_dragging) {
        ToggleExpansionAtDragPoint();
        return;
    }
    if (HasMultipleSelection()) {
        FillMultipleSelectionMenu();
        return;
    }
    if (ATreeElement* node = m_workBar->GetSelectedElement(); node != nullptr) {
        node->OnRClick();
        node->AppendConnectMenu();
    }
}

bool AWorkTree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (state() != EditingState) {
        // Relabelling is offered only while the focused node allows it.
        ToolStates* tools = m_workBar->GetToolStates();
        if (tools == nullptr || tools->GetToolState(ToolFlag::EditText) == 0) {
            return false;
        }
    }
    return QTreeWidget::edit(index, trigger, event);
}

void AWorkTree::EndLabelEdit(QTreeWidgetItem* item, const QString& text) {
    if (item == nullptr || text.isEmpty()) {
        return;
    }
    item->setText(0, text);
    m_workBar->SetProjectSaved(0);
    m_workBar->UpdateProjectTitle();
}

void AWorkTree::ShowWorkbench(bool focused) {
    if (ToolStates* tools = m_workBar->GetToolStates(); tools != nullptr) {
        tools->SetToolState(ToolFlag::Workbench, focused);
        m_workBar->parentWidget()->update();
    }
}

void AWorkTree::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    ShowWorkbench(true);
}

void AWorkTree::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    // The tree's context menu takes the focus while it is shown: its commands are still the
    // tree's.
    if (event->reason() != Qt::PopupFocusReason && !m_contextMenuShown) {
        ShowWorkbench(false);
    }
}

void AWorkTree::RunContextMenu(const std::function<void()>& menu) {
    const QScopedValueRollback shown(m_contextMenuShown, true);
    menu();
}

void AWorkTree::OnCurrentItemChanged(QTreeWidgetItem* current) {
    if (current == nullptr) {
        return;
    }
    m_workBar->SetCurrentElement(current);
    if (ATreeElement* node = m_workBar->GetCurrentElement(); node != nullptr) {
        node->OnSetFocus();
    }
}

void AWorkTree::OnItemExpandedOrCollapsed(QTreeWidgetItem* item, bool expanded) {
    // A project being read opens its items as the file says; no node is selected or asked.
    if (m_revertingExpansion || m_workBar->GetProjectLoading() != 0) {
        return;
    }
    m_workBar->OnExpanding(item);
    m_workBar->SelectAndMakeCurrent(item);
    ATreeElement* node = m_workBar->GetSelectedElement();
    if (node == nullptr || node->GetEntry() != item) {
        return;
    }
    if (expanded) {
        node->ShowPlaceholderRow();
    }
    if (node->GetExpandBlocked() != 0) {
        // A double click opened the node: it keeps its expansion as it was.
        node->SetExpandBlocked(0);
        m_revertingExpansion = true;
        item->setExpanded(!expanded);
        m_revertingExpansion = false;
        return;
    }
    node->OnExpanding();
}
