// The main frame's part of the work bar's host: the project prompt and the start-up progress.
#include "Shell/ASplash.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/DocManager.h"

bool CMainFrame::PromptProjectFileName(QString& path) {
    return DocManager::PromptFileName(this, path, DocManager::Prompt::SaveProject);
}

ProgressDisplay* CMainFrame::GetStartProgress() {
    CKorvaneApp* app = CKorvaneApp::Instance();
    return app != nullptr ? app->GetSplash() : nullptr;
}
