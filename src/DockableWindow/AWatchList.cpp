#include "DockableWindow/AWatchList.h"

#include "Profiler/DebugRunNotices.h"

AWatchList::AWatchList(QWidget* parent) : DebuggerBar(parent), m_list(new AWatchListCtrl(this)) {
    m_list->SetListCtrlExStyle();
    m_list->SetHeadlineItems();
    SetControl(m_list);
    m_list->RefreshEntries();
    // The values come with the run's stops and answers; the run's end makes a drop only add.
    DebugRunNotices& notices = DebugRunNotices::Instance();
    connect(&notices, &DebugRunNotices::stopped, this,
            [this](const DebugPosition&, const QString&, const std::vector<WatchValue>& values) {
                Refresh(values);
            });
    connect(&notices, &DebugRunNotices::valueRead, this,
            [this](const WatchValue& value) { m_list->ShowValues({value}); });
    connect(&notices, &DebugRunNotices::runEnded, this, [this] { m_list->ForgetRun(); });
}
