// Dragging a node of the work tree with the left button onto the project root or a folder: a
// connection node or file link is cloned there, a clone is moved there. While dragging, the tree
// scrolls near its edges and expands the item the mouse rests on.
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Tree/AWorkTreeDragImage.h"
#include "Tree/AWorkTreeDropTarget.h"
#include "Tree/CWorkBar.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// Milliseconds: a drag near an edge scrolls one step per 75 ms tick, and the mouse is checked for
// rest once a second.
constexpr int ScrollInterval = 75;
constexpr int ExpandInterval = 1000;
// How close to an edge the mouse scrolls the tree.
constexpr int ScrollMargin = 50;
const QPoint DragImageHotSpot(15, 15);

// Climbs the parent links from the item. An item counts as inside its own subtree, and a null item
// gives false.
bool IsInSubtree(const QTreeWidgetItem* item, const QTreeWidgetItem* root) {
    for (; item != nullptr; item = item->parent()) {
        if (item == root) {
            return true;
        }
    }
    return false;
}

} // namespace

AWorkTree::~AWorkTree() = default;

// Must run before data is dragged over the tree, because the drag event handlers use
// m_externalDrop without a null check. The timers are only set up here; a left press starts the
// expand timer and the start of a drag the scroll timer.
void AWorkTree::InitDragAndDrop() {
    m_externalDrop = std::make_unique<AWorkTreeDropTarget>(this);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    m_scrollTimer.setInterval(ScrollInterval);
    m_expandTimer.setInterval(ExpandInterval);
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] { OnScrollTimer(); });
    connect(&m_expandTimer, &QTimer::timeout, this, [this] { OnExpandTimer(); });
}

bool AWorkTree::CanDragItem(QTreeWidgetItem*) {
    return true;
}

QTreeWidgetItem* AWorkTree::GetDropTarget(QTreeWidgetItem* item) {
    QTreeWidgetItem* dragged = itemFromIndex(m_draggedItem);
    if (item == dragged || (dragged != nullptr && item == dragged->parent())) {
        return nullptr;
    }
    return item;
}

void AWorkTree::OnItemCopied(QTreeWidgetItem*, QTreeWidgetItem*) {}

QTreeWidgetItem* AWorkTree::GetDropHilightItem() const {
    return itemFromIndex(m_dropHighlight);
}

// Without a dragged item nothing is allowed. The subtree test keeps a node from being dropped on
// itself or below itself, where a moved clone would hang under its own item.
bool AWorkTree::IsAllowedDropTarget(QTreeWidgetItem* target) const {
    QTreeWidgetItem* dragged = itemFromIndex(m_draggedItem);
    if (target == nullptr || dragged == nullptr || IsInSubtree(target, dragged)) {
        return false;
    }
    const ATreeElement* node = m_workBar->FindElementByItem(target);
    return node != nullptr && (node->ElementType() == ATreeElement::TypeProject ||
                               node->ElementType() == ATreeElement::TypeFolder);
}

// m_dropTarget keeps a refused place too, so the drop has to test it again. The whole viewport is
// repainted because both the row losing the highlight and the one gaining it change.
void AWorkTree::SetDropTarget(QTreeWidgetItem* target) {
    m_dropTarget = indexFromItem(target);
    // Only a place where the node can go is highlighted.
    m_dropHighlight = IsAllowedDropTarget(target) ? m_dropTarget : QPersistentModelIndex();
    viewport()->update();
}

// A press only notes a possible drag. The candidate is a persistent index, so it turns invalid if
// its row is removed before the mouse moves, and then no drag starts.
void AWorkTree::OnLeftButtonDown(QTreeWidgetItem* item, const QPoint& point) {
    m_expandTimer.start();
    m_dragCandidate = indexFromItem(item);
    m_dragStartPoint = point;
}

void AWorkTree::BeginNodeDrag(QTreeWidgetItem* item) {
    // Cleared first, so a drag refused below is not tried again at the next mouse move.
    m_dragCandidate = QPersistentModelIndex();
    m_scrollTimer.start();
    m_draggedItem = indexFromItem(item);
    SetDropTarget(nullptr);
    SelectElementItem(item);
    if (!CanDragItem(item)) {
        return;
    }
    const QRect area = visualItemRect(item);
    if (area.isEmpty()) {
        return;
    }
    // The picture is cut from the viewport as painted, which is why an item with an empty
    // rectangle is not dragged. m_dragging is set only once the image exists, since the code that
    // runs during a drag uses it unchecked.
    m_dragImage = std::make_unique<AWorkTreeDragImage>(viewport()->grab(area), DragImageHotSpot);
    m_dragging = true;
    m_dragImage->MoveTo(viewport()->mapToGlobal(m_dragStartPoint));
}

void AWorkTree::DragNodeTo(const QPoint& point) {
    m_lastDragPoint = point;
    m_dragImage->MoveTo(viewport()->mapToGlobal(point));
    QTreeWidgetItem* item = GetItemFromPoint(point.x(), point.y());
    SetDropTarget(item != nullptr ? GetDropTarget(item) : nullptr);
}

void AWorkTree::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        DragNodeTo(point);
        return;
    }
    if ((event->buttons() & Qt::LeftButton) && m_dragCandidate.isValid()) {
        // With a drag distance of 10, a press at (100, 50) and a move to (106, 54) give 6 + 4 =
        // 10, which starts the drag; a move to (105, 54) gives 9 and does not.
        if ((point - m_dragStartPoint).manhattanLength() >= QApplication::startDragDistance()) {
            BeginNodeDrag(itemFromIndex(m_dragCandidate));
            if (m_dragging) {
                DragNodeTo(point);
            }
        }
        // The base class does not see moves made while a candidate is held, so it cannot start a
        // selection or drag of its own.
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void AWorkTree::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mouseReleaseEvent(event);
        return;
    }
    // After a drag the release is no click on an item.
    if (!m_dragging) {
        QTreeWidget::mouseReleaseEvent(event);
    }
    m_scrollTimer.stop();
    m_expandTimer.stop();
    // Cleared after a plain click as well, so a later move does not start a drag from an old
    // press.
    m_dragCandidate = QPersistentModelIndex();
    if (m_dragging) {
        DropDraggedNode();
    }
}

void AWorkTree::DropDraggedNode() {
    // The flag goes down before the image is destroyed, because OnScrollTimer relies on it before
    // using the image.
    m_dragging = false;
    m_dragImage.reset();
    QTreeWidgetItem* dragged = itemFromIndex(m_draggedItem);
    QTreeWidgetItem* target = itemFromIndex(m_dropTarget);
    // Decided before SetDropTarget(nullptr), which clears m_dropTarget and removes the highlight
    // whether or not the drop is allowed.
    const bool allowed = IsAllowedDropTarget(target);
    SetDropTarget(nullptr);
    if (!allowed) {
        return;
    }
    target->setExpanded(true);
    if (QTreeWidgetItem* selected = MoveOrCloneItem(dragged, target); selected != nullptr) {
        SelectElementItem(selected);
    }
}

// A node with the clone flag is moved and null is returned, so the caller selects nothing. Any
// other node stays where it is and gets a clone under the target. A clone that ends up without a
// tree item is discarded; one with an item is registered with the work bar and its item returned.
QTreeWidgetItem* AWorkTree::MoveOrCloneItem(QTreeWidgetItem* dragged, QTreeWidgetItem* target) {
    ATreeElement* node = m_workBar->FindElementByItem(dragged);
    ATreeElement* targetNode = m_workBar->FindElementByItem(target);
    if (node == nullptr || targetNode == nullptr) {
        return nullptr;
    }
    if (node->GetCloneFlag() != 0) {
        MoveClone(node, targetNode);
        return nullptr;
    }
    ATreeElement* clone = node->Clone(targetNode, node->GetConnection());
    if (clone == nullptr) {
        return nullptr;
    }
    if (clone->GetEntry() == nullptr) {
        clone->deInitDelete();
        return nullptr;
    }
    m_workBar->RegisterTreeElement(clone, clone->GetEntry());
    return clone->GetEntry();
}

void AWorkTree::MoveClone(ATreeElement* node, ATreeElement* targetNode) {
    QTreeWidgetItem* oldItem = node->GetEntry();
    // The loaded children go while the node still has its old item; a node whose children come
    // from its connection loads them again on its next expansion.
    const bool hadPlaceholder = node->HasPlaceholder();
    const bool reloads = node->GetAlreadyLoaded() != 0 && oldItem->childCount() > 0 &&
                         node->ElementType() > ATreeElement::TypeLink;
    node->DeleteDummyElement();
    m_workBar->DeleteChildElements(node, false, false);

    // The copy keeps the text, the picture with its clone overlay, the data and the flags.
    auto* newItem = new QTreeWidgetItem(*oldItem);
    targetNode->GetEntry()->addChild(newItem);
    if (QFont font; GetItemFont(oldItem, font)) {
        SetItemFont(newItem, font);
    }
    if (const QColor color = GetItemColor(oldItem); color.isValid()) {
        SetItemColor(newItem, color);
    }
    OnItemCopied(oldItem, newItem);
    // The node is pointed at the new item before the old one is deleted, so it does not hold a
    // dangling pointer. The font and colour must be read by then too, as deleting the item forgets
    // them.
    node->SetEntry(newItem);
    DeleteElementItem(oldItem);
    node->SetParentElement(targetNode);
    if (reloads) {
        node->SetAlreadyLoaded(0);
    }
    // The placeholder gives the new item its expand button. A node above TypeLink with three
    // loaded children, for example, loses them, is marked as not loaded and gets a placeholder, so
    // expanding it loads them again.
    if (hadPlaceholder || reloads) {
        node->InsertDummyElement(nullptr);
    }
    m_workBar->SetProjectSaved(0);
    m_workBar->UpdateProjectTitle();
}

void AWorkTree::OnScrollTimer() {
    if (!m_dragging) {
        return;
    }
    // The real cursor position is asked for, since a mouse held still near an edge sends no move
    // events while the scrolling must go on.
    const QPoint cursor = QCursor::pos();
    m_dragImage->MoveTo(cursor);
    const QRect client(viewport()->mapToGlobal(QPoint(0, 0)), viewport()->size());
    QScrollBar* vertical = verticalScrollBar();
    // Vertical scrolling also works outside the tree, up to 50 pixels to its left or right. With a
    // client area from y 200 to 599, a cursor above 250 scrolls up and one below 549 scrolls down,
    // until the scroll bar reaches its end.
    if (cursor.x() >= client.left() - ScrollMargin && cursor.x() <= client.right() + ScrollMargin) {
        if (cursor.y() < client.top() + ScrollMargin && vertical->value() > vertical->minimum()) {
            vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
            SetDropTarget(itemAt(0, 0));
        } else if (cursor.y() > client.bottom() - ScrollMargin && vertical->value() < vertical->maximum()) {
            vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            SetDropTarget(itemAt(0, viewport()->height() - 1));
        }
    }
    QScrollBar* horizontal = horizontalScrollBar();
    // Sideways scrolling, unlike vertical, needs the cursor inside the client area.
    if (client.contains(cursor)) {
        if (cursor.x() < client.left() + ScrollMargin && horizontal->value() > horizontal->minimum()) {
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        } else if (cursor.x() > client.right() - ScrollMargin &&
                   horizontal->value() < horizontal->maximum()) {
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
    }
}

// A tick first has to record the resting point and the next one finds it unchanged, so an item
// opens between one and two seconds after the mouse stops. An item showing an expand button
// without having children yet is opened too.
void AWorkTree::OnExpandTimer() {
    // The mouse rested when it has not moved since the previous tick.
    if (m_dragging && m_lastDragPoint == m_previousTickPoint) {
        if (QTreeWidgetItem* item = GetItemFromPoint(m_lastDragPoint.x(), m_lastDragPoint.y());
            item != nullptr &&
            (item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator)) {
            item->setExpanded(true);
        }
    }
    m_previousTickPoint = m_lastDragPoint;
}

void AWorkTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    if (index != m_dropHighlight) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    // The row is drawn as selected through a copy of the option, so the real selection stays
    // untouched.
    QStyleOptionViewItem highlighted(option);
    highlighted.state |= QStyle::State_Selected;
    QTreeWidget::drawRow(painter, highlighted, index);
}
