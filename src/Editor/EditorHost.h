#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class QWidget;

// One line's figures in a unit's profile, in the units of the clock that measured them.
struct LineTiming {
    int line = 0;
    qint64 total = 0;
    qint64 average = 0;
    qint64 hits = 0;
};

// What the editor views need of the main frame and the application: the profiler's state and
// timings, the caret pane of the status bar, and for the SQL editor the debugger's states, the
// output window, the status bar's error state and full-screen mode. The application installs
// its own; without one (tests, benchmarks) the profiler and the debugger are off, the caret pane
// is nowhere and nothing is shown.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual bool GetProfilerState() const = 0;
    // The profiled lines of one unit ("owner.name,namespace").
    virtual std::vector<LineTiming> GetProfilerTimings(const QString& unitKey) const = 0;
    virtual void SetCaretPosition(const QString& text) = 0;

    virtual bool GetDebuggerRunning() const = 0;
    virtual bool GetDebuggerMode() const = 0;
    virtual void SetDebuggerRunning(bool on) = 0;
    // The profiler's tool state (its command enabled or not).
    virtual void SetProfiler(bool on) = 0;
    // The output window shown, then the line added.
    virtual void ShowOutputLine(const QString& text) = 0;
    virtual void ClearStatusError() = 0;
    virtual void FullScreenModeOff() = 0;
    // Repaints the main window (while the debugger runs, before an editor's command).
    virtual void InvalidateMainFrame() = 0;
    // The commands' states are asked again soon: a state changed without a user's input (the
    // debugged program halted), so a key the user gives next finds its command enabled.
    virtual void RefreshCommandStates() {}
    // The save prompt with the name proposed; true when the user chose a file, then in path.
    virtual bool PromptSaveFileName(QWidget* parent, QString& path) = 0;

    static EditorHost* Instance();
    static void Install(EditorHost* host);
};
