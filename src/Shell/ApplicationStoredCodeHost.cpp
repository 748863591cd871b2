#include "Shell/ApplicationStoredCodeHost.h"

#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"

void ApplicationStoredCodeHost::ClearOutput() {
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr; frame != nullptr) {
        frame->ClearOutput();
    }
}

void ApplicationStoredCodeHost::ShowCompileErrors(int elementType, const QString& owner, const QString& name,
                                                  AConnection* connection, QObject* view) {
    if (CKorvaneApp* app = CKorvaneApp::Instance(); app != nullptr) {
        app->ShowErrorsInOuputWindow(elementType, owner, name, 0, connection, view, {});
    }
}
