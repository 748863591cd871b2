#include "DockableWindow/DebuggerDockBars.h"

#include "DockableWindow/ABreakpointList.h"
#include "DockableWindow/ACallstackTree.h"
#include "DockableWindow/AWatchList.h"

DebuggerDockBars::DebuggerDockBars(AWatchList* watchList, ABreakpointList* breakpoints,
                                   ACallstackTree* callstack)
    : m_watchList(watchList), m_breakpoints(breakpoints), m_callstack(callstack) {}

void DebuggerDockBars::ShowStop(const QString& backtrace, const std::vector<WatchValue>& values) {
    if (m_callstack) {
        m_callstack->Refresh(backtrace);
    }
    if (m_watchList) {
        m_watchList->Refresh(values);
    }
}

void DebuggerDockBars::ShowValue(const WatchValue& value) {
    if (m_watchList) {
        m_watchList->GetListCtrl()->ShowValues({value});
    }
}

void DebuggerDockBars::RefreshBreakpoints() {
    if (m_breakpoints) {
        m_breakpoints->Refresh();
    }
}

void DebuggerDockBars::RunEnded() {
    if (m_watchList) {
        m_watchList->GetListCtrl()->ForgetRun();
    }
}
