#include "DockableWindow/ABreakpointList.h"

#include "Profiler/DebugRunNotices.h"

ABreakpointList::ABreakpointList(const DeferredPixmaps* images, QWidget* parent)
    : DebuggerBar(parent), m_images(images) {
    // The server's numbers and the editors' toggles change what the rows show; a list not made
    // yet reads them when it is made.
    const auto refreshMade = [this] {
        if (widget() != nullptr) {
            Refresh();
        }
    };
    DebugRunNotices& notices = DebugRunNotices::Instance();
    connect(&notices, &DebugRunNotices::breakpointSent, this, refreshMade);
    connect(&notices, &DebugRunNotices::breakpointsChanged, this, refreshMade);
}

void ABreakpointList::MakeControl() {
    auto* list = new ABreakpointListCtrl(m_images, this);
    list->SetListCtrlExStyle();
    list->SetHeadlineItems();
    SetControl(list);
    list->RefreshEntries();
}
