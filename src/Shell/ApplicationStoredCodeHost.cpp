/*
 * Passes the editors' requests on to the main frame and the application, and does nothing while
 * these do not exist.
 */
#include "Shell/ApplicationStoredCodeHost.h"

#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"

void ApplicationStoredCodeHost::ClearOutput() {
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr; frame != nullptr) {
        frame->ClearOutput();
    }
}

std::function<void()> ApplicationStoredCodeHost::ReadCompileErrors(int elementType, const QString& owner,
                                                                   const QString& name,
                                                                   AConnection* connection, QObject* view) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (app == nullptr) {
        // An empty std::function throws when it is called, so the caller has to test the result
        // first.
        return {};
    }
    // ReadErrorsOfView() runs now, as the capture is made; only the callable it returned waits for
    // the caller.
    return [list = app->ReadErrorsOfView(connection, owner, name, elementType, view)] { list(); };
}
