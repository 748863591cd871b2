#include "DockableWindow/AWatchList.h"

#include "Profiler/DebugRunNotices.h"

AWatchList::AWatchList(QWidget* parent) : DebuggerBar(parent) {
    // The values come with the run's stops and answers; the run's end makes a drop only add.
    DebugRunNotices& notices = DebugRunNotices::Instance();
    connect(&notices, &DebugRunNotices::stopped, this,
            [this](const DebugPosition&, const QString&, const std::vector<WatchValue>& values) {
                Refresh(values);
            });
    connect(&notices, &DebugRunNotices::valueRead, this,
            [this](const WatchValue& value) { GetListCtrl()->ShowValues({value}); });
    connect(&notices, &DebugRunNotices::runEnded, this, [this] { GetListCtrl()->ForgetRun(); });
}

void AWatchList::MakeControl() {
    auto* list = new AWatchListCtrl(this);
    list->SetListCtrlExStyle();
    list->SetHeadlineItems();
    SetControl(list);
    list->RefreshEntries();
}
