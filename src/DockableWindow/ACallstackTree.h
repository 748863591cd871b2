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
    void Refresh(const QString& backtrace) { GetTreeCtrl()->RefreshValues(backtrace); }
    ACallstackTreeCtrl* GetTreeCtrl() { return static_cast<ACallstackTreeCtrl*>(Control()); }

protected:
    void MakeControl() override;

private:
    const DeferredPixmaps* m_images;
};
