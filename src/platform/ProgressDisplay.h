#pragma once

#include <QString>

// The progress display of the main window's status bar as the project file reports to it; the
// status bar implements it.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;

    virtual void SetProgressRange(int lower, int upper) = 0;
    virtual void SetProgressPosition(int position) = 0;
    // Ends the display.
    virtual void ResetProgress() = 0;
    // Names the step under way beside the progress (empty: none); a display without room ignores it.
    virtual void SetProgressText(const QString& text) { (void)text; }
    // Names the server work a window waits for, in the message pane (empty: it has ended).
    virtual void SetBusyText(const QString& text) { (void)text; }
};
