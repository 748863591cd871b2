#include "DockableWindow/ACallstackTree.h"

#include "Profiler/DebugRunNotices.h"

ACallstackTree::ACallstackTree(const DeferredPixmaps* images, QWidget* parent)
    : DebuggerBar(parent), m_images(images) {
    connect(&DebugRunNotices::Instance(), &DebugRunNotices::stopped, this,
            [this](const DebugPosition&, const QString& backtrace) { Refresh(backtrace); });
}

void ACallstackTree::MakeControl() {
    SetControl(new ACallstackTreeCtrl(m_images, this));
}
