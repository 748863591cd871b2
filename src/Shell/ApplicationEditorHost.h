#pragma once

#include "Editor/EditorHost.h"

// The editor views' way to the main frame's profiler and debugger states, status bar, output
// window and full-screen mode, and to the application's profiler timings.
class ApplicationEditorHost : public EditorHost {
public:
    bool GetProfilerState() const override;
    std::vector<LineTiming> GetProfilerTimings(const QString& unitKey) const override;
    void SetCaretPosition(const QString& text) override;

    bool GetDebuggerRunning() const override;
    bool GetDebuggerMode() const override;
    void SetDebuggerRunning(bool on) override;
    void SetProfiler(bool on) override;
    void ShowOutputLine(const QString& text) override;
    void ClearStatusError() override;
    void FullScreenModeOff() override;
    void InvalidateMainFrame() override;
    void RefreshCommandStates() override;
    bool PromptSaveFileName(QWidget* parent, QString& path) override;
};
