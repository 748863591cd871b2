#include "Shell/ApplicationEditorHost.h"

#include "Shell/AStatusBar.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"

bool ApplicationEditorHost::GetProfilerState() const {
    CKorvaneApp* app = CKorvaneApp::Instance();
    return app != nullptr && app->GetMainFrame() != nullptr && app->GetMainFrame()->GetProfilerState();
}

QStringList ApplicationEditorHost::GetProfilerArray() const {
    CKorvaneApp* app = CKorvaneApp::Instance();
    return app != nullptr ? app->GetProfilerArray() : QStringList();
}

void ApplicationEditorHost::SetCaretPosition(const QString& text) {
    if (AStatusBar* statusBar = CKorvaneApp::GetStatusBar(); statusBar != nullptr) {
        statusBar->SetCaretPosition(text);
    }
}
