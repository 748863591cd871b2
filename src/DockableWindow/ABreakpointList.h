#pragma once

#include "DockableWindow/ABreakpointListCtrl.h"
#include "DockableWindow/DebuggerBar.h"

// The breakpoint window: a docking bar holding the list of the breakpoints set in the editors.
class ABreakpointList : public DebuggerBar {
    Q_OBJECT
public:
    // The pictures are the work bar's.
    explicit ABreakpointList(const DeferredPixmaps* images, QWidget* parent = nullptr);

    // The rows anew from the breakpoint records.
    void Refresh() { GetListCtrl()->RefreshEntries(); }
    ABreakpointListCtrl* GetListCtrl() { return static_cast<ABreakpointListCtrl*>(Control()); }

protected:
    void MakeControl() override;

private:
    const DeferredPixmaps* m_images;
};
