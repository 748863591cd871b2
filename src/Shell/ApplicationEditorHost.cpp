#include "Shell/ApplicationEditorHost.h"

#include "Frames/AFullScreenMode.h"
#include "Shell/AStatusBar.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "Shell/DocManager.h"

namespace {

CMainFrame* mainFrame() {
    CKorvaneApp* app = CKorvaneApp::Instance();
    return app != nullptr ? app->GetMainFrame() : nullptr;
}

} // namespace

bool ApplicationEditorHost::GetProfilerState() const {
    CMainFrame* frame = mainFrame();
    return frame != nullptr && frame->GetProfilerState();
}

std::vector<LineTiming> ApplicationEditorHost::GetProfilerTimings(const QString& unitKey) const {
    std::vector<LineTiming> timings;
    if (CKorvaneApp* app = CKorvaneApp::Instance()) {
        for (const ProfilerRecord& record : app->GetProfilerEntries().GetRecordsOf(unitKey)) {
            timings.push_back({record.line, record.total, record.Average(), record.hits});
        }
    }
    return timings;
}

void ApplicationEditorHost::SetCaretPosition(const QString& text) {
    if (AStatusBar* statusBar = CKorvaneApp::GetStatusBar(); statusBar != nullptr) {
        statusBar->SetCaretPosition(text);
    }
}

bool ApplicationEditorHost::GetDebuggerRunning() const {
    CMainFrame* frame = mainFrame();
    return frame != nullptr && frame->GetDebuggerRunning();
}

bool ApplicationEditorHost::GetDebuggerMode() const {
    CMainFrame* frame = mainFrame();
    return frame != nullptr && frame->GetDebuggerMode();
}

void ApplicationEditorHost::SetDebuggerRunning(bool on) {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        frame->SetDebuggerRunning(on);
    }
}

void ApplicationEditorHost::SetProfiler(bool on) {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        frame->SetProfiler(on);
    }
}

void ApplicationEditorHost::ShowOutputLine(const QString& text) {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        frame->ShowOutputLineText(text);
    }
}

void ApplicationEditorHost::ClearStatusError() {
    if (AStatusBar* statusBar = CKorvaneApp::GetStatusBar(); statusBar != nullptr) {
        statusBar->ClearErrorHasBeenSet();
    }
}

void ApplicationEditorHost::FullScreenModeOff() {
    if (CMainFrame* frame = mainFrame(); frame != nullptr && frame->GetFullScreenMode() != nullptr) {
        frame->GetFullScreenMode()->FullScreenModeOff();
    }
}

void ApplicationEditorHost::InvalidateMainFrame() {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        frame->update();
    }
}

void ApplicationEditorHost::RefreshCommandStates() {
    if (CMainFrame* frame = mainFrame(); frame != nullptr && frame->GetCommandRouter() != nullptr) {
        frame->GetCommandRouter()->ScheduleRefresh();
    }
}

bool ApplicationEditorHost::PromptSaveFileName(QWidget* parent, QString& path) {
    return DocManager::PromptFileName(parent, path, DocManager::Prompt::SaveAs);
}
