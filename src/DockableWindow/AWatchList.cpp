#include "DockableWindow/AWatchList.h"

AWatchList::AWatchList(QWidget* parent) : DebuggerBar(parent), m_list(new AWatchListCtrl(this)) {
    m_list->SetListCtrlExStyle();
    m_list->SetHeadlineItems();
    SetControl(m_list);
    m_list->RefreshEntries();
}
