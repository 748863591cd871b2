#pragma once

#include <QString>

class ProgressDisplay;

// What the result grid needs of the main frame: the output window, the Break tool state, the
// debugger and profiler switches and the status bar's progress display. The application installs its own;
// without one (tests, benchmarks) lines go nowhere and both switches are off.
class GridHost {
public:
    virtual ~GridHost() = default;
    // Safe on every thread: off the user-interface thread the line is queued, and the queue is
    // flushed on the user-interface thread by a queued call.
    virtual void AddOutputLineText(const QString& text) = 0;
    // Shows the output window, then the line; user-interface thread.
    virtual void ShowOutputLineText(const QString& text) = 0;
    // Moves the queued lines into the output window; user-interface thread.
    virtual void FlushThreadMessages() = 0;
    // Empties the output window; user-interface thread.
    virtual void ClearOutput() = 0;
    virtual void SetBreak(bool on) = 0;
    virtual bool GetDebuggerMode() const = 0;
    virtual bool GetProfilerState() const = 0;
    // The status bar's progress display; null where there is none.
    virtual ProgressDisplay* GetProgressDisplay() { return nullptr; }

    static GridHost* Instance();
    static void Install(GridHost* host);
};
