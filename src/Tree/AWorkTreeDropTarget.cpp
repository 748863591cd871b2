/*
 * Answers drags from other programs over the work tree. The tree's four drag events are passed to
 * AWorkTreeDropTarget, which accepts local files or text, marks the drag with a flag and a cross
 * cursor, and makes the item under the mouse current. A drop ends that state and hands file paths
 * back to the tree's OnDropFiles.
 */
#include "Tree/AWorkTreeDropTarget.h"

#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// Links that are not local files are left out, so a drag of web addresses alone gives an empty
// list.
QStringList LocalPaths(const QMimeData* data) {
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths << QDir::cleanPath(url.toLocalFile());
        }
    }
    return paths;
}

bool OffersFiles(const QMimeData* data) {
    return !LocalPaths(data).isEmpty();
}

} // namespace

AWorkTreeDropTarget::AWorkTreeDropTarget(AWorkTree* tree) : m_tree(tree) {}

void AWorkTreeDropTarget::OnDragEnter(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (OffersFiles(data)) {
        event->setDropAction(Qt::CopyAction);
    } else if (data->hasText()) {
        event->setDropAction(event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction);
    } else {
        event->ignore();
        return;
    }
    event->accept();
    m_dragOver = true;
    m_tree->viewport()->setCursor(Qt::CrossCursor);
}

void AWorkTreeDropTarget::OnDragOver(QDragMoveEvent* event) {
    const QPoint point = event->position().toPoint();
    if (QTreeWidgetItem* item = m_tree->GetItemFromPoint(point.x(), point.y()); item != nullptr) {
        // This also chooses where dropped files go: OnDropFiles is given no position and works
        // from the selected node.
        m_tree->GetWorkBar()->SelectAndMakeCurrent(item);
    }
    const QMimeData* data = event->mimeData();
    if (OffersFiles(data) || data->hasText()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void AWorkTreeDropTarget::OnDrop(QDropEvent* event) {
    // Done before the data is looked at, so the flag and cursor are reset even when the drop is
    // ignored.
    EndDragOver();
    const QMimeData* data = event->mimeData();
    if (const QStringList paths = LocalPaths(data); !paths.isEmpty()) {
        // The files are added once the drag has ended, so questions do not hold up the program
        // the files came from.
        QTimer::singleShot(0, m_tree, [tree = m_tree, paths] { tree->OnDropFiles(paths); });
    } else if (!data->hasText()) {
        event->ignore();
        return;
    }
    // A copy, so the program the text came from keeps it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void AWorkTreeDropTarget::OnDragLeave() {
    EndDragOver();
}

void AWorkTreeDropTarget::EndDragOver() {
    m_dragOver = false;
    m_tree->viewport()->unsetCursor();
}

bool AWorkTree::IsExternalDragOver() const {
    return m_externalDrop->IsDragOver();
}

void AWorkTree::dragEnterEvent(QDragEnterEvent* event) {
    m_externalDrop->OnDragEnter(event);
}

void AWorkTree::dragMoveEvent(QDragMoveEvent* event) {
    m_externalDrop->OnDragOver(event);
}

void AWorkTree::dragLeaveEvent(QDragLeaveEvent*) {
    m_externalDrop->OnDragLeave();
}

void AWorkTree::dropEvent(QDropEvent* event) {
    m_externalDrop->OnDrop(event);
}
