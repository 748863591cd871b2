#include "DockableWindow/ABreakpointList.h"

ABreakpointList::ABreakpointList(const QList<QPixmap>* images, QWidget* parent)
    : DebuggerBar(parent), m_list(new ABreakpointListCtrl(images, this)) {
    m_list->SetListCtrlExStyle();
    m_list->SetHeadlineItems();
    SetControl(m_list);
    m_list->RefreshEntries();
}
