#pragma once

#include "DockableWindow/ACallstackTreeCtrl.h"
#include "DockableWindow/DebuggerBar.h"

// The call-stack window: a docking bar holding the tree of the halted program's calls. It keeps
// the last stop's calls after the run.
class ACallstackTree : public DebuggerBar {
    Q_OBJECT
public:
    // The pictures are the work bar's.
    explicit ACallstackTree(const DeferredPixmaps* images, QWidget* parent = nullptr);

    // The calls of this stop, as the debugging package printed them.
    void Refresh(const QString& backtrace) { m_tree->RefreshValues(backtrace); }
    ACallstackTreeCtrl* GetTreeCtrl() const { return m_tree; }

private:
    ACallstackTreeCtrl* m_tree;
};
