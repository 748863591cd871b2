#include "DockableWindow/ACallstackTree.h"

ACallstackTree::ACallstackTree(const QList<QPixmap>* images, QWidget* parent)
    : DebuggerBar(parent), m_tree(new ACallstackTreeCtrl(images, this)) {
    SetControl(m_tree);
}
