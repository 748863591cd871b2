#pragma once

#include "Profiler/DebuggerEvents.h"

#include <QString>
#include <vector>

// The main frame's debugger windows (breakpoints, call stack, watched variables) as the editors
// and the debug run's event handler reach them. Every call comes on the user-interface thread:
// the run's events get there first, so no window ever calls the worker or waits for it.
class DebuggerWindows {
public:
    virtual ~DebuggerWindows() = default;

    // The program halted: the call stack as the package printed it and the watched variables'
    // values read at this stop. The watch window remembers the run until RunEnded.
    virtual void ShowStop(const QString& backtrace, const std::vector<WatchValue>& values) = 0;
    // A value the worker read on request (a watch window's drop, an editor's value tip): rows
    // watching that variable of that unit show it.
    virtual void ShowValue(const WatchValue& value) = 0;
    // The breakpoint records changed (toggled in an editor, numbered by the server).
    virtual void RefreshBreakpoints() = 0;
    // The debug run is over: its values can no longer be asked for.
    virtual void RunEnded() = 0;

    // The windows the main frame installed; null without a main frame.
    static DebuggerWindows* Application() { return Installed(); }
    // The main frame installs its windows and removes them (null) before they go.
    static void Install(DebuggerWindows* windows) { Installed() = windows; }

private:
    static DebuggerWindows*& Installed() {
        static DebuggerWindows* installed = nullptr;
        return installed;
    }
};
