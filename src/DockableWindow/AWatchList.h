#pragma once

#include "DockableWindow/AWatchListCtrl.h"
#include "DockableWindow/DebuggerBar.h"

// The watch window: a docking bar holding the list of watched variables and their values.
class AWatchList : public DebuggerBar {
    Q_OBJECT
public:
    explicit AWatchList(QWidget* parent = nullptr);

    // The values read at this stop of the debug run.
    void Refresh(const std::vector<WatchValue>& values) { m_list->RefreshValues(values); }
    AWatchListCtrl* GetListCtrl() const { return m_list; }

private:
    AWatchListCtrl* m_list;
};
