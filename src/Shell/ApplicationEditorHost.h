#pragma once

#include "Editor/EditorHost.h"

// The editor views' way to the main frame's profiler state and status bar and to the
// application's profiler timings.
class ApplicationEditorHost : public EditorHost {
public:
    bool GetProfilerState() const override;
    QStringList GetProfilerArray() const override;
    void SetCaretPosition(const QString& text) override;
};
