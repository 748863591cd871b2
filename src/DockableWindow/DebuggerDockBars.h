#pragma once

#include "Profiler/DebuggerWindows.h"

#include <QPointer>

class ABreakpointList;
class ACallstackTree;
class AWatchList;

// The main frame's three debugger bars as the debugger reaches them.
class DebuggerDockBars : public DebuggerWindows {
public:
    DebuggerDockBars(AWatchList* watchList, ABreakpointList* breakpoints, ACallstackTree* callstack);

    void ShowStop(const QString& backtrace, const std::vector<WatchValue>& values) override;
    void ShowValue(const WatchValue& value) override;
    void RefreshBreakpoints() override;
    void RunEnded() override;

private:
    QPointer<AWatchList> m_watchList;
    QPointer<ABreakpointList> m_breakpoints;
    QPointer<ACallstackTree> m_callstack;
};
