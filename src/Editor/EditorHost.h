#pragma once

#include <QString>
#include <QStringList>

// What the editor views need of the main frame and the application: the profiler's state and
// timings and the caret pane of the status bar. The application installs its own; without one
// (tests, benchmarks) the profiler is off and the caret pane is nowhere.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual bool GetProfilerState() const = 0;
    virtual QStringList GetProfilerArray() const = 0;
    virtual void SetCaretPosition(const QString& text) = 0;

    static EditorHost* Instance();
    static void Install(EditorHost* host);
};
