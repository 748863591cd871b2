#pragma once

#include "Grid/GridHost.h"

// The result grids' way to the main frame's output window, Break state and debugger switches.
class ApplicationGridHost : public GridHost {
public:
    void AddOutputLineText(const QString& text) override;
    void ShowOutputLineText(const QString& text) override;
    void FlushThreadMessages() override;
    void ClearOutput() override;
    void SetBreak(bool on) override;
    bool GetDebuggerMode() const override;
    bool GetProfilerState() const override;
    ProgressDisplay* GetProgressDisplay() override;
};
