#pragma once

#include "DockableWindow/AWatchListCtrl.h"
#include "DockableWindow/DebuggerBar.h"

// The watch window: a docking bar holding the list of watched variables and their values.
class AWatchList : public DebuggerBar {
    Q_OBJECT
public:
    explicit AWatchList(QWidget* parent = nullptr);

    // The values read at this stop of the debug run.
    void Refresh(const std::vector<WatchValue>& values) { GetListCtrl()->RefreshValues(values); }
    AWatchListCtrl* GetListCtrl() { return static_cast<AWatchListCtrl*>(Control()); }

protected:
    void MakeControl() override;
};
