#include "DockableWindow/ACallstackTree.h"

#include "Profiler/DebugRunNotices.h"

ACallstackTree::ACallstackTree(const DeferredPixmaps* images, QWidget* parent)
    : DebuggerBar(parent), m_tree(new ACallstackTreeCtrl(images, this)) {
    SetControl(m_tree);
    connect(&DebugRunNotices::Instance(), &DebugRunNotices::stopped, this,
            [this](const DebugPosition&, const QString& backtrace) { Refresh(backtrace); });
}
