#include "DockableWindow/ABreakpointList.h"

#include "Profiler/DebugRunNotices.h"

ABreakpointList::ABreakpointList(const DeferredPixmaps* images, QWidget* parent)
    : DebuggerBar(parent), m_list(new ABreakpointListCtrl(images, this)) {
    m_list->SetListCtrlExStyle();
    m_list->SetHeadlineItems();
    SetControl(m_list);
    m_list->RefreshEntries();
    // The server's numbers and the editors' toggles change what the rows show.
    DebugRunNotices& notices = DebugRunNotices::Instance();
    connect(&notices, &DebugRunNotices::breakpointSent, this, [this] { Refresh(); });
    connect(&notices, &DebugRunNotices::breakpointsChanged, this, [this] { Refresh(); });
}
