// The work tree's multiple selection: Ctrl and Shift clicks, Shift with the arrow keys, and the
// right button. The selection lives in the items' selected state next to the current item (the
// caret); the view's own selection handling only ever moves the caret here.
#include "Tree/AWorkTree.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {

// Keys that leave a multiple selection alone: the control keys below the space bar and the
// modifiers themselves. Every other key ends the selection before the view handles it.
bool KeepsSelection(int key) {
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Clear:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Pause:
    case Qt::Key_CapsLock:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

void AWorkTree::MoveCaretTo(QTreeWidgetItem* item) {
    // The caret carries its selected state along; the other selected items keep theirs.
    QTreeWidgetItem* previous = currentItem();
    if (previous == item) {
        return;
    }
    if (previous != nullptr) {
        previous->setSelected(false);
    }
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    if (item != nullptr) {
        item->setSelected(true);
    }
}

void AWorkTree::SelectCaretOnly() {
    ClearSelection();
    if (QTreeWidgetItem* caret = currentItem(); caret != nullptr) {
        caret->setSelected(true);
    }
}

void AWorkTree::SelectItems(QTreeWidgetItem* from, QTreeWidgetItem* to) {
    QList<QTreeWidgetItem*> visible;
    for (QTreeWidgetItem* item = topLevelItem(0); item != nullptr; item = itemBelow(item)) {
        visible.append(item);
    }
    const qsizetype fromRow = visible.indexOf(from);
    const qsizetype toRow = visible.indexOf(to);
    if (fromRow < 0 && toRow < 0) {
        ClearSelection();
        return;
    }
    setCurrentItem(to, 0, QItemSelectionModel::NoUpdate);
    // From the first of the two to the other one; when the other one is hidden, to the end.
    const qsizetype first = fromRow < 0 ? toRow : (toRow < 0 ? fromRow : std::min(fromRow, toRow));
    const qsizetype last = (fromRow < 0 || toRow < 0) ? visible.size() - 1 : std::max(fromRow, toRow);
    for (qsizetype row = 0; row < visible.size(); ++row) {
        visible[row]->setSelected(row >= first && row <= last);
    }
}

QItemSelectionModel::SelectionFlags AWorkTree::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const {
    // Ctrl and Shift clicks set the selected states themselves; the view only moves the caret.
    if (event != nullptr &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseMove) &&
        (static_cast<const QMouseEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        return QItemSelectionModel::NoUpdate;
    }
    return QTreeWidget::selectionCommand(index, event);
}

void AWorkTree::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    QTreeWidgetItem* item = GetItemFromPoint(point.x(), point.y());
    if (event->button() == Qt::RightButton) {
        // The context menu that follows acts on the item under the mouse.
        MoveCaretTo(item);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    OnLeftButtonDown(item, point);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) {
        // A plain click starts a new selection: the view selects the clicked item alone.
        SelectCaretOnly();
        m_shiftAnchor = QPersistentModelIndex();
        setFocus(Qt::MouseFocusReason);
        QTreeWidget::mousePressEvent(event);
        return;
    }
    if (item == nullptr) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    QTreeWidgetItem* caret = currentItem();
    const bool caretSelected = caret != nullptr && caret->isSelected();
    const bool selectClicked = !item->isSelected();
    if (modifiers & Qt::ShiftModifier && !m_shiftAnchor.isValid()) {
        m_shiftAnchor = indexFromItem(caret);
    }
    // Unselected while the view handles the click, so the click does not count as a click on a
    // selected item, which would start editing its label.
    item->setSelected(false);
    QTreeWidget::mousePressEvent(event);
    if (modifiers & Qt::ControlModifier) {
        item->setSelected(selectClicked);
        if (caret != nullptr && caret != item) {
            caret->setSelected(caretSelected);
        }
        m_shiftAnchor = QPersistentModelIndex();
    } else if (m_shiftAnchor.isValid()) {
        SelectItems(itemFromIndex(m_shiftAnchor), item);
    } else {
        item->setSelected(true);
    }
}

void AWorkTree::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && (event->modifiers() & Qt::ShiftModifier)) {
        ExtendSelection(key == Qt::Key_Up ? itemAbove(currentItem()) : itemBelow(currentItem()));
        event->accept();
        return;
    }
    if (!KeepsSelection(key)) {
        m_shiftAnchor = QPersistentModelIndex();
        SelectCaretOnly();
    }
    QTreeWidget::keyPressEvent(event);
}

void AWorkTree::ExtendSelection(QTreeWidgetItem* next) {
    QTreeWidgetItem* caret = currentItem();
    if (!m_shiftAnchor.isValid()) {
        m_shiftAnchor = indexFromItem(caret);
        SelectCaretOnly();
    }
    if (next == nullptr || caret == nullptr) {
        return;
    }
    // Moving on grows the range; moving back into it shrinks it.
    const bool nextWasSelected = next->isSelected();
    MoveCaretTo(next);
    if (!nextWasSelected) {
        caret->setSelected(true);
    }
    scrollToItem(next);
}
