/*
 * Forwards what a result grid asks for to the main frame, which is looked up through the
 * application anew at each call. Nothing is cached, because CKorvaneApp installs this host in its
 * constructor, before InitInstance() makes the frame. While there is no application or no frame,
 * orders are dropped and questions are answered with false or null.
 */
#include "Shell/ApplicationGridHost.h"

#include "Shell/AStatusBar.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"

namespace {

CMainFrame* mainFrame() {
    CKorvaneApp* app = CKorvaneApp::Instance();
    return app != nullptr ? app->GetMainFrame() : nullptr;
}

} // namespace

void ApplicationGridHost::AddOutputLineText(const QString& text) {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        // A worker's line is queued even while the output window is hidden.
        frame->QueueOutputLineText(text);
    }
}

void ApplicationGridHost::ShowOutputLineText(const QString& text) {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        frame->ShowOutputLineText(text);
    }
}

void ApplicationGridHost::FlushThreadMessages() {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        frame->FlushThreadMessages();
    }
}

void ApplicationGridHost::ClearOutput() {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        frame->ClearOutput();
    }
}

void ApplicationGridHost::SetBreak(bool on) {
    if (CMainFrame* frame = mainFrame(); frame != nullptr) {
        frame->SetBreak(on);
    }
}

bool ApplicationGridHost::GetDebuggerMode() const {
    CMainFrame* frame = mainFrame();
    return frame != nullptr && frame->GetDebuggerMode();
}

bool ApplicationGridHost::GetProfilerState() const {
    CMainFrame* frame = mainFrame();
    return frame != nullptr && frame->GetProfilerState();
}

ProgressDisplay* ApplicationGridHost::GetProgressDisplay() {
    CMainFrame* frame = mainFrame();
    // Callers must expect null. The status bar is handed out as its ProgressDisplay base, a
    // conversion that needs the full class definition from AStatusBar.h.
    return frame != nullptr ? frame->GetStatusBar() : nullptr;
}
