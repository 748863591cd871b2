#include "Shell/OracleToolWindows.h"

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorDoc.h"
#include "Shell/ADocTemplates.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/EditorWindows.h"

#include <QMdiArea>
#include <memory>

namespace {

// A tabbed tool window over its document: the document's title first (it names the selected
// node), then the frame's client with its first tab, shown in the workspace.
template <class Document, class Frame> bool OpenTabbedTool(TemplateKind kind) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    CMainFrame* mainFrame = app != nullptr ? app->GetMainFrame() : nullptr;
    if (mainFrame == nullptr) {
        return false;
    }
    auto frame = std::make_unique<Frame>();
    auto* document = new Document(frame.get());
    document->SetTitle(EditorWindows::DefaultTitle(kind));
    if (!document->OnNewDocument() || !frame->OnCreateClient()) {
        return false;
    }
    frame->setWindowTitle(document->GetTitle());
    Frame* window = frame.release();
    mainFrame->GetMdiArea()->addSubWindow(window);
    ATabFrm::RunInitialUpdate(window->GetViewAt(0));
    window->ActivateFrame();
    return true;
}

template <class Document, class Frame> void RegisterTabbed(ADocTemplates& templates, TemplateKind kind) {
    templates.SetOpener(kind, [kind](const QString*) { return OpenTabbedTool<Document, Frame>(kind); });
}

} // namespace

namespace OracleToolWindows {

void RegisterOpeners(ADocTemplates& templates) {
    RegisterTabbed<AOracleDatabaseMonitorDoc, AOracleDatabaseMonitorChildFrame>(
        templates, TemplateKind::OracleDatabaseMonitor);
}

} // namespace OracleToolWindows
